#pragma once

#include <QByteArray>
#include <QString>

// Reads a file whole only when it is a regular file (or a link to one) of a bounded size: a FIFO,
// a device such as /dev/zero or a directory named as a data file must neither block nor be read
// until memory runs out. A directory reads as Unreadable, as for any file that cannot be opened.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable, Link };

    static Status read(const QString& path, qint64 maxSize, QByteArray& bytes);
    // The same for a file that must not be a symbolic link (Link), whatever the link names: the
    // name is opened without following one, so that no link put in its place in between is read.
    static Status readUnfollowed(const QString& path, qint64 maxSize, QByteArray& bytes);
    // The last tailSize bytes (all of a shorter file), whatever the file's size.
    static Status readTail(const QString& path, qint64 tailSize, QByteArray& bytes);
};
