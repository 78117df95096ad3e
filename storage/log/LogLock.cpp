#include "LogLock.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr int retryMs = 5;
}

LogLock::LogLock(const QString& logFileName)
    : log(logFileName)
    , path(lockFileName(logFileName))
{
}

LogLock::~LogLock()
{
    release();
}

QString LogLock::lockFileName(const QString& logFileName)
{
    // Hidden, so that it stays out of the user's sight and can be kept out of a sync folder by one
    // pattern. A visible lock of an older version is left alone: deleting a lock lets two writers in.
    const QFileInfo log(logFileName);
    return log.path() + QStringLiteral("/.") + log.fileName() + QStringLiteral(".lock");
}

LogLock::Status LogLock::acquire(int timeoutMs)
{
    release();
    // A log named /dev/zero must not leave /dev/.zero.lock behind.
    struct stat status {};
    if (::stat(QFile::encodeName(log).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return Status::Unavailable;
    const QByteArray name = QFile::encodeName(path);
    fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return Status::Unavailable;
    for (int waited = 0;; waited += retryMs) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Status::Locked;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        if (waited >= timeoutMs) {
            release();
            return Status::Busy;
        }
        const timespec pause{0, retryMs * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    release();
    return Status::Unavailable;
}

void LogLock::release()
{
    if (fd < 0)
        return;
    // Closing drops the lock; the file stays, removing it would race with the next holder.
    ::close(fd);
    fd = -1;
}
