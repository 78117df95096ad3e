/*
 * Guards a single running instance with a lock file. When the lock is taken, acquire() looks at
 * the owner's host and process and takes the lock over only if no running instance is found behind
 * it.
 */
#include "InstanceLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace {
QString executableOf(qint64 pid)
{
    // Resolves the program behind a process through /proc; the result is empty where that link
    // cannot be resolved.
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A program replaced by an update while it runs still counts as itself.
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}
} // namespace

InstanceLock::InstanceLock(const QString& path)
    : lock(path)
{
    // The lock is held for the whole run; only a dead owner makes it stale, never its age.
    lock.setStaleLockTime(0);
}

InstanceLock::Status InstanceLock::acquire()
{
    if (lock.tryLock(0))
        return Status::Acquired;
    if (lock.error() != QLockFile::LockFailedError)
        return Status::Unavailable;
    qint64 pid = 0;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app)) {
        // A process number means nothing on another machine, so the host is compared before the
        // process is looked up.
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return Status::HeldElsewhere;
        if (isRunningStempuhr(pid))
            return Status::HeldHere;
    }
    return takeOver();
}

InstanceLock::Status InstanceLock::takeOver()
{
    lock.removeStaleLockFile();
    return tryAgain();
}

InstanceLock::Status InstanceLock::tryAgain()
{
    // Another instance may have taken the lock between the removal and this attempt, which then
    // counts as held here.
    if (lock.tryLock(0))
        return Status::Acquired;
    return lock.error() == QLockFile::LockFailedError ? Status::HeldHere : Status::Unavailable;
}

bool InstanceLock::isRunningStempuhr(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return true;
    // After a crash the system may have given the number to another program, so a living process
    // is not enough: its executable must match by path or at least by file name.
    const QString owner = executableOf(pid);
    if (owner.isEmpty())
        return false;
    const QString self = executableOf(QCoreApplication::applicationPid());
    return owner == self || QFileInfo(owner).fileName() == QFileInfo(self).fileName();
}
