#pragma once

#include <QByteArray>
#include <QString>

// Reads a file whole only when it is a regular file (or a link to one) of a bounded size: a FIFO,
// a device such as /dev/zero or a directory named as a data file must neither block nor be read
// until memory runs out. A directory reads as Unreadable, as for any file that cannot be opened.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };

    static Status read(const QString& path, qint64 maxSize, QByteArray& bytes);
    // The last tailSize bytes (all of a shorter file), whatever the file's size.
    static Status readTail(const QString& path, qint64 tailSize, QByteArray& bytes);
};
