#include "AtomicFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// Small pieces keep each write's result meaningful even where the device buffers.
constexpr qsizetype chunkSize = 64 * 1024;

AtomicFile::Syncer syncBlocks = ::fsync;

AtomicFile::Result fail(QSaveFile& file, QString* errorText)
{
    if (errorText)
        *errorText = file.errorString();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return Result::OpenFailed;
    }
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
            *errorText = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return Result::WriteFailed;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return Result::WriteFailed;
    }
    return Result::Written;
}
