#include "InstanceLock.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Far more than three short lines; anything longer is no lock of this program.
constexpr qint64 largestLock = 4096;

QString executableOf(qint64 pid)
{
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // A program replaced by an update while it runs still counts as itself.
    const QString deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(deleted))
        target.chop(deleted.size());
    return target;
}

QByteArray ownerText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}
} // namespace

InstanceLock::InstanceLock(const QString& path)
    : filePath(path)
{
}

QString InstanceLock::defaultPath()
{
    return QDir::homePath() + QStringLiteral("/.stempuhr.lock");
}

InstanceLock::~InstanceLock()
{
    if (fd < 0)
        return;
    ::close(fd);
    ::unlink(QFile::encodeName(filePath).constData());
}

InstanceLock::Status InstanceLock::acquire()
{
    const Status created = create();
    if (created != Status::HeldHere)
        return created;
    QByteArray content;
    if (RegularFile::read(filePath, largestLock, content) == RegularFile::Status::Read) {
        const QList<QByteArray> lines = content.split('\n');
        bool numeric = false;
        const qint64 pid = lines.value(0).toLongLong(&numeric);
        host = QString::fromUtf8(lines.value(2));
        if (numeric && !host.isEmpty() && host != QSysInfo::machineHostName())
            return Status::HeldElsewhere;
        if (numeric && isRunningStempuhr(pid))
            return Status::HeldHere;
    }
    return takeOver();
}

InstanceLock::Status InstanceLock::takeOver()
{
    // What cannot be removed (a directory in its place, say) is no lock anyone holds.
    if (::unlink(QFile::encodeName(filePath).constData()) != 0 && errno != ENOENT)
        return Status::Unavailable;
    return create();
}

InstanceLock::Status InstanceLock::create()
{
    fd = ::open(QFile::encodeName(filePath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EEXIST ? Status::HeldHere : Status::Unavailable;
    const QByteArray owner = ownerText();
    if (::write(fd, owner.constData(), size_t(owner.size())) != owner.size()) {
        // A lock that does not name its owner would be taken over by the next start: say so now.
        ::close(fd);
        fd = -1;
        ::unlink(QFile::encodeName(filePath).constData());
        return Status::Unavailable;
    }
    return Status::Acquired;
}

bool InstanceLock::isRunningStempuhr(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (pid == QCoreApplication::applicationPid())
        return true;
    const QString owner = executableOf(pid);
    if (owner.isEmpty())
        return false;
    const QString self = executableOf(QCoreApplication::applicationPid());
    return owner == self || QFileInfo(owner).fileName() == QFileInfo(self).fileName();
}
