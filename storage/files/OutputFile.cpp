/*
 * Writes outputs so that only a complete file ever takes the target's name. prepare() opens the
 * target's folder, asks the guard and fills a hidden temporary there; place() checks the entry
 * again, links the old file to a second hidden name and renames the temporary over the target. The
 * file calls work relative to the folder descriptor held since prepare(), so that must succeed
 * first. write() runs this path for one output, writeAll() for a group, and the hidden names still
 * left go with the object.
 */
#include "OutputFile.h"

#include "OutputTarget.h"
#include "SystemError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Small pieces keep each write's result meaningful where the device buffers.
constexpr qsizetype chunkSize = 64 * 1024;
// As many links as the system itself follows.
constexpr int linkDepth = 40;

std::function<void()> beforePlace;

// Steps through the links one by one, so that the file at the end is replaced and the link itself
// stays. A loop of links stops after 40 steps still on a link, which place() refuses.
QFileInfo linkEnd(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < linkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info;
}

// From the system's generator: the global one seeds itself first, which costs a short query more
// than writing its file.
QByteArray hiddenName(const QByteArray& name, const char* purpose)
{
    return '.' + name + '.' + purpose + '-' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
}

// On false the cause is in errno, where failWithErrno() picks it up. Empty content succeeds
// without a write.
bool writeWhole(int fd, const QByteArray& content)
{
    for (qsizetype done = 0; done < content.size();) {
        // A short write only advances done, and the next turn goes on from there. When each write
        // takes all it is given, 150000 bytes go out as 65536, 65536 and 18928.
        const ssize_t written = ::write(fd, content.constData() + done, size_t(qMin(chunkSize, content.size() - done)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so without this the message would name some
            // older error.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}
} // namespace

OutputFile::OutputFile(const OutputTarget& guard, const QString& path)
    : guard(guard)
    , shown(path)
{
}

OutputFile::~OutputFile()
{
    // Needs the folder still open, since the hidden names are removed relative to it. After
    // place() this also drops the extra link to the old file, so withdraw() has to come before.
    removeTemporaries();
    if (folder >= 0)
        ::close(folder);
}

void OutputFile::setBeforePlace(std::function<void()> hook)
{
    beforePlace = std::move(hook);
}

QString OutputFile::write(const OutputTarget& guard, const QString& path, const QByteArray& content)
{
    OutputFile file(guard, path);
    if (!file.prepare(content) || !file.place())
        return file.reason();
    return {};
}

QString OutputFile::writeAll(const OutputTarget& guard, const QList<std::pair<QString, QByteArray>>& outputs)
{
    // Every return destroys these objects and with them their temporaries, so a failure during
    // preparation needs no cleanup of its own.
    std::vector<std::unique_ptr<OutputFile>> files;
    QList<QByteArray> toStandardOutput;
    for (const auto& [path, content] : outputs) {
        if (OutputTarget::isStandardOutput(path)) {
            const QString refusal = guard.refusalOf(path, path);
            if (!refusal.isEmpty())
                return refusal;
            toStandardOutput << content;
            continue;
        }
        files.push_back(std::make_unique<OutputFile>(guard, path));
        if (!files.back()->prepare(content))
            return files.back()->reason();
    }
    for (auto file = files.begin(); file != files.end(); ++file) {
        if ((*file)->place())
            continue;
        // The failed output has cleaned up in fail(), and those after it have only temporaries;
        // just the ones before it stand in their places.
        for (auto before = files.begin(); before != file; ++before)
            (*before)->withdraw();
        return (*file)->reason();
    }
    // Last, since what went out cannot be taken back: a failure there withdraws the files.
    for (const QByteArray& content : std::as_const(toStandardOutput)) {
        QString error;
        if (OutputTarget::writeStandardOutput(content, &error))
            continue;
        for (const auto& file : files)
            file->withdraw();
        return tr("Kann nicht auf die Standardausgabe schreiben: %1").arg(error);
    }
    return {};
}

bool OutputFile::prepare(const QByteArray& content)
{
    // Through a link to an ordinary file, as the user meant; the guard decides on where it ends.
    const QFileInfo target = linkEnd(shown);
    name = QFile::encodeName(target.fileName());
    folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return failWithErrno();
    const QString refusal = guard.refusalOf(entryPath(), shown);
    if (!refusal.isEmpty())
        return fail(refusal);
    temporary = hiddenName(name, "neu");
    const int fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        // O_EXCL also fails when the name is taken, and then the entry is not ours: forgetting the
        // name keeps removeTemporaries() from deleting it.
        temporary.clear();
        return failWithErrno();
    }
    // A replaced file keeps its permissions, as with every rewrite.
    struct stat old {};
    if (::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    bool written = writeWhole(fd, content) && ::fsync(fd) == 0;
    // close() may change errno, so the cause of a failed write or sync is put back after it. Where
    // close() itself fails, its own reason is reported.
    const int error = errno;
    if (::close(fd) != 0)
        written = false;
    else if (!written)
        errno = error;
    return written || failWithErrno();
}

bool OutputFile::place()
{
    // After a failed prepare() there is nothing to place; handing failure back in keeps the first
    // reason.
    if (temporary.isEmpty())
        return fail(failure);
    struct stat status {};
    const bool exists = ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(status.st_mode))
        return fail(tr("%1 ist inzwischen eine symbolische Verknüpfung und wird nicht überschrieben").arg(shown));
    const QString refusal = guard.refusalOf(entryPath(), shown);
    if (!refusal.isEmpty())
        return fail(refusal);
    // The old file stays reachable under a hidden name until every output of the run is placed.
    if (exists) {
        // A hard link gives the old content a second name, so the target's name is never vacant
        // before the rename.
        previous = hiddenName(name, "alt");
        if (::linkat(folder, name.constData(), folder, previous.constData(), 0) != 0)
            previous.clear();
    }
    if (beforePlace)
        beforePlace();
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0)
        return failWithErrno();
    // The rename used this name up; clearing it keeps the cleanup from unlinking it.
    temporary.clear();
    placed = true;
    return true;
}

void OutputFile::withdraw()
{
    if (!placed)
        return;
    if (!previous.isEmpty() && ::renameat(folder, previous.constData(), folder, name.constData()) == 0)
        previous.clear();
    else
        ::unlinkat(folder, name.constData(), 0);
    placed = false;
}

bool OutputFile::fail(const QString& reason)
{
    // The temporary goes at once, not only with the object, so a later place() finds none and
    // fails too.
    failure = reason;
    removeTemporaries();
    return false;
}

bool OutputFile::failWithErrno()
{
    return fail(tr("Kann %1 nicht schreiben: %2").arg(shown, SystemError::text(errno)));
}

// The name as it stands in the folder held open, whatever the folder's path now leads to.
QString OutputFile::entryPath() const
{
    // The guard takes paths, not descriptors: folder 7 and the name a.csv give
    // /proc/self/fd/7/a.csv, which the system resolves to the open folder.
    return QStringLiteral("/proc/self/fd/%1/").arg(folder) + QFile::decodeName(name);
}

void OutputFile::removeTemporaries()
{
    if (folder < 0)
        return;
    if (!temporary.isEmpty())
        ::unlinkat(folder, temporary.constData(), 0);
    if (!previous.isEmpty())
        ::unlinkat(folder, previous.constData(), 0);
    temporary.clear();
    previous.clear();
}
