/*
 * Overwrites an existing file without replacing it, so that its other hard links show the new
 * content as well. write first reads the old content into memory and reserves room, then
 * overwrites, and tries to put the old content back if that fails. The system calls leave their
 * error in errno, which has to be picked up before another call changes it.
 */
#include "InPlaceFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// pwrite with its own offsets ignores the file position, so a second call on the same descriptor
// starts at byte 0 again, as the restore needs.
bool writeAllAt(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool readAllAt(int fd, qsizetype size, QByteArray& bytes)
{
    bytes.resize(size);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t read = ::pread(fd, bytes.data() + done, size_t(size - done), off_t(done));
        if (read < 0 && errno == EINTR)
            continue;
        // 0 means the file ended before size bytes; a partial copy would be no use for a restore.
        if (read <= 0)
            return false;
        done += read;
    }
    return true;
}

bool replaceContent(int fd, const QByteArray& content)
{
    // Cut only after the write: with 500 old and 300 new bytes, the first 300 are overwritten,
    // then the other 200 go.
    return writeAllAt(fd, content) && ::ftruncate(fd, off_t(content.size())) == 0 && ::fsync(fd) == 0;
}

AtomicFile::Result failure(AtomicFile::Result result, QString* errorText)
{
    if (errorText)
        *errorText = QString::fromLocal8Bit(std::strerror(errno));
    return result;
}
} // namespace

AtomicFile::Result InPlaceFile::write(const QString& path, const QByteArray& content, QString* errorText)
{
    // Without O_CREAT, a missing file ends in OpenFailed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failure(AtomicFile::Result::OpenFailed, errorText);
    struct stat info {};
    QByteArray old;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !readAllAt(fd, qsizetype(info.st_size), old)) {
        const AtomicFile::Result result = failure(AtomicFile::Result::OpenFailed, errorText);
        ::close(fd);
        return result;
    }
    // Without room for the whole new content nothing is touched.
    if (content.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(content.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        // Only a lack of space or quota ends it here; where the file system does not support
        // fallocate, the write is tried all the same. FALLOC_FL_KEEP_SIZE leaves the visible
        // length alone.
        const AtomicFile::Result result = failure(AtomicFile::Result::WriteFailed, errorText);
        ::close(fd);
        return result;
    }
    if (replaceContent(fd, content))
        return ::close(fd) == 0 ? AtomicFile::Result::Written : failure(AtomicFile::Result::WriteFailed, errorText);
    // Taken before the restore, whose calls may overwrite errno.
    const AtomicFile::Result result = failure(AtomicFile::Result::WriteFailed, errorText);
    // The old content fitted before and its blocks are still there.
    if (!replaceContent(fd, old))
        qWarning("Could not restore %s after a failed write", qPrintable(path));
    ::close(fd);
    return result;
}

bool InPlaceFile::hasOtherLinks(const QString& path)
{
    struct stat info {};
    // stat follows symbolic links, so the count is that of the target. A missing file gives false.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1;
}
