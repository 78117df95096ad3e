#include "AtomicFile.h"

#include "SystemError.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Small pieces keep each write's result meaningful even where the device buffers.
constexpr qsizetype chunkSize = 64 * 1024;

AtomicFile::Syncer syncBlocks = ::fsync;

// The system's reason where it gave one (a short write on a full disk leaves Qt with "Unknown
// error"), else Qt's text.
QString reasonOf(int error, const QSaveFile& file)
{
    return error != 0 ? SystemError::text(error) : file.errorString();
}

AtomicFile::Result fail(QSaveFile& file, QString* errorText)
{
    const int error = errno;
    if (errorText)
        *errorText = reasonOf(error, file);
    file.cancelWriting();
    return AtomicFile::Result::WriteFailed;
}
} // namespace

void AtomicFile::setSyncer(Syncer syncer)
{
    syncBlocks = syncer ? syncer : ::fsync;
}

AtomicFile::Result AtomicFile::write(const QString& path, const QByteArray& content, QString* errorText)
{
    // Only a regular file is replaced (through a link too): QSaveFile would put a file in place of a
    // device such as /dev/null, for every program on the machine.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (errorText)
            *errorText = S_ISDIR(status.st_mode) ? SystemError::text(EISDIR) : SystemError::notRegularText();
        return Result::OpenFailed;
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = reasonOf(errno, file);
        return Result::OpenFailed;
    }
    errno = 0;
    for (qsizetype pos = 0; pos < content.size(); pos += chunkSize) {
        const qsizetype length = qMin(chunkSize, content.size() - pos);
        if (file.write(content.constData() + pos, length) != length || !file.flush())
            return fail(file, errorText);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, errorText);
    // Some file systems (NFS, a full disk with delayed allocation) report a failed write only here;
    // the old file must not be replaced by one whose blocks never arrived.
    if (syncBlocks(file.handle()) != 0) {
        if (errorText)
            *errorText = SystemError::text(errno);
        file.cancelWriting();
        return Result::WriteFailed;
    }
    errno = 0;
    if (!file.commit()) {
        if (errorText)
            *errorText = reasonOf(errno, file);
        return Result::WriteFailed;
    }
    return Result::Written;
}
