#pragma once

#include <QByteArray>
#include <QString>

// Replaces a whole file in one step: the new content goes to a temporary file that takes the old
// one's place only after every write and the flush succeeded. Any failure leaves the old file byte
// for byte. QSaveFile alone is not enough: on a full disk a write that fits its buffer reports
// success and commit() would rename the incomplete file over the old one.
class AtomicFile {
public:
    enum class Result { Written, OpenFailed, WriteFailed };

    // Makes a file's written blocks durable, as fsync does: 0, or -1 with errno set.
    using Syncer = int (*)(int fd);

    static Result write(const QString& path, const QByteArray& content, QString* errorText = nullptr);

    // Replaces fsync, so that a test can make it fail as a full disk or NFS does; nullptr restores it.
    static void setSyncer(Syncer syncer);
};
