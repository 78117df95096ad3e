#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/statvfs.h>

// A small tmpfs mounted for one test, so that a full disk is real and not simulated. Needs root
// (the tests run as root); where mounting is not allowed, mounted() is false and the test skips.
class SmallDisk {
public:
    // options: tmpfs mount options, such as a size and a number of inodes.
    explicit SmallDisk(const QString& options = QStringLiteral("size=256k"))
    {
        if (!dir.isValid())
            return;
        isMounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                       QStringLiteral("tmpfs"), dir.path()}) == 0;
    }
    ~SmallDisk()
    {
        if (isMounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return isMounted; }
    QString filePath(const QString& name) const { return dir.filePath(name); }

    qint64 freeBytes() const
    {
        struct statvfs info {};
        if (::statvfs(QFile::encodeName(dir.path()).constData(), &info) != 0)
            return -1;
        return qint64(info.f_bavail) * qint64(info.f_frsize);
    }

    // Fills the disk with a filler file until at most bytes are left (whole pages on tmpfs).
    bool leaveFree(qint64 bytes)
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray page(4096, 'f');
        while (freeBytes() > bytes) {
            if (filler.write(page) != page.size() || !filler.flush())
                break;
        }
        return freeBytes() <= bytes;
    }

private:
    QTemporaryDir dir;
    bool isMounted = false;
};
