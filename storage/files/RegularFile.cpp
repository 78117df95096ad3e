/*
 * Reads bounded regular files whole, or the end of one of any size. Each public method first has
 * openRegular() open and check the file and then hands the descriptor to readFrom(), which reads
 * and closes it. Both steps use the same descriptor, so the file that was checked is the one read,
 * even if the name changes in between.
 */
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Non-blocking, so that opening a FIFO returns at once; the kind is checked on what was opened.
// Returns the open descriptor, or -1 with the reason in status.
int openRegular(const QString& path, qint64 maxSize, RegularFile::Status& status, qint64& size, int flags = 0)
{
    using Status = RegularFile::Status;
    // Read means no objection so far; any other value after the checks closes the descriptor.
    status = Status::Read;
    if (path.isEmpty()) {
        status = Status::Missing;
        return -1;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) {
        // ELOOP means Link only when links were forbidden; otherwise it comes from a chain of
        // links that does not end and counts as Unreadable.
        status = errno == ENOENT                          ? Status::Missing
                 : (flags & O_NOFOLLOW) && errno == ELOOP ? Status::Link
                                                          : Status::Unreadable;
        return -1;
    }
    struct stat info {};
    // A size equal to maxSize still passes: with 4096, a file of 4096 bytes is read and one of
    // 4097 is TooLarge.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode))
        status = Status::Unreadable;
    else if (!S_ISREG(info.st_mode))
        status = Status::NotRegular;
    else if (info.st_size > maxSize)
        status = Status::TooLarge;
    if (status != Status::Read) {
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

// Takes over fd, which the caller must not use or close afterwards.
RegularFile::Status readFrom(int fd, qint64 offset, QByteArray& bytes)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFile::Status::Unreadable;
    }
    if (offset > 0 && !file.seek(offset))
        return RegularFile::Status::Unreadable;
    // Read into a local first, since readAll() also returns what it got before an error; the
    // caller's bytes change only on success.
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return RegularFile::Status::Unreadable;
    bytes = std::move(content);
    return RegularFile::Status::Read;
}
} // namespace

RegularFile::Status RegularFile::read(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    Status status;
    qint64 size = 0;
    const int fd = openRegular(path, maxSize, status, size);
    return fd < 0 ? status : readFrom(fd, 0, bytes);
}

RegularFile::Status RegularFile::readUnfollowed(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    Status status;
    qint64 size = 0;
    const int fd = openRegular(path, maxSize, status, size, O_NOFOLLOW);
    return fd < 0 ? status : readFrom(fd, 0, bytes);
}

RegularFile::Status RegularFile::readTail(const QString& path, qint64 tailSize, QByteArray& bytes)
{
    Status status;
    qint64 size = 0;
    const int fd = openRegular(path, std::numeric_limits<qint64>::max(), status, size);
    // With a tailSize of 4096, a file of 10000 bytes is read from 5904; one of 3000 would give
    // -1096 and is read from 0.
    return fd < 0 ? status : readFrom(fd, qMax<qint64>(0, size - tailSize), bytes);
}
