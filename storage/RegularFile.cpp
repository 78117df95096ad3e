/*
 * Reads a whole file into memory after checking kind and size on the open descriptor, so that the
 * checks and the read concern the same file.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::Status RegularFile::read(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    if (path.isEmpty())
        return Status::Missing;
    // Non-blocking, so that opening a FIFO returns at once; the kind is checked on what was opened.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Only a path that does not exist counts as missing; a denied permission, for one, is
    // unreadable.
    if (fd < 0)
        return errno == ENOENT ? Status::Missing : Status::Unreadable;
    struct stat info {};
    Status status = Status::Read;
    if (::fstat(fd, &info) != 0)
        status = Status::Unreadable;
    else if (S_ISDIR(info.st_mode))
        status = Status::Unreadable;
    else if (!S_ISREG(info.st_mode))
        status = Status::NotRegular;
    else if (info.st_size > maxSize)
        status = Status::TooLarge;
    if (status != Status::Read) {
        ::close(fd);
        return status;
    }
    QFile file;
    // Once this succeeds, the QFile closes the descriptor on every return.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::Unreadable;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Status::Unreadable;
    // Assigned only after an error-free read, so a failure leaves the caller's buffer untouched.
    bytes = std::move(content);
    return Status::Read;
}
