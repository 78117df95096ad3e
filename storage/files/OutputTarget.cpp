/*
 * Decides whether an output may be written to a path and says why not. guarding() and
 * alsoGuarding() collect the guarded files, folders and logs, each file and folder with its
 * sentence; refusal() and refusalOf() then compare a path with them. Existing files are compared
 * by device and inode, absent ones by the name a write would create, so other spellings and links
 * lead to the same answer. The comparison looks at the disk anew on each call, which lets
 * OutputFile repeat it just before placing a file.
 */
#include "OutputTarget.h"

#include "ChangeJournal.h"
#include "ConfigFile.h"
#include "ConflictCopies.h"
#include "ConflictMerge.h"
#include "DayStateFile.h"
#include "InstanceLock.h"
#include "JournalBook.h"
#include "LogLock.h"
#include "MergeMemory.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// A file as the system knows it: its device and inode where it exists, else the absolute name a
// write would create (through a symbolic link, the link's target).
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    QString futurePath;

    bool operator==(const Identity& other) const
    {
        // A file that exists is never the same as one that does not, so the fields of only one
        // kind need comparing.
        if (exists != other.exists)
            return false;
        return exists ? device == other.device && inode == other.inode : futurePath == other.futurePath;
    }
};

// Resolves the folder but not the last name, which need not exist. If /tmp/l links to /data, then
// /tmp/l/a.csv becomes /data/a.csv. A folder that does not exist has no canonical path and is
// taken as written.
QString futurePath(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo target(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    const QString directory = QDir(target.absolutePath()).canonicalPath();
    return (directory.isEmpty() ? target.absolutePath() : directory) + QLatin1Char('/') + target.fileName();
}

// Gives folders the same canonical form as futurePath(), since refusalOf() compares the two as
// plain text. The cleaned absolute path stands in while the folder does not exist.
QString canonicalFolder(const QString& path)
{
    const QString canonical = QDir(path).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
}

// Follows links, so a link has the identity and the kind of the file it leads to.
bool statOf(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

Identity identify(const QString& path)
{
    struct stat status {};
    if (OutputTarget::isStandardOutput(path)) {
        // Asks the descriptor, not a name: after ">> times.csv" this yields the inode of
        // times.csv, which then matches a guarded file like any other path.
        if (::fstat(STDOUT_FILENO, &status) == 0)
            return {true, status.st_dev, status.st_ino, {}};
        return {false, 0, 0, path};
    }
    if (statOf(path, status))
        return {true, status.st_dev, status.st_ino, {}};
    return {false, 0, 0, futurePath(path)};
}

// What kind of file stands at path when it is not a regular one; empty for a regular file or none.
QString otherKind(const QString& path)
{
    struct stat status {};
    // Standard output may be a pipe or a terminal: that is what it is for.
    if (OutputTarget::isStandardOutput(path) || !statOf(path, status) || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return OutputTarget::tr("ein Verzeichnis");
    if (S_ISFIFO(status.st_mode))
        return OutputTarget::tr("eine benannte Pipe");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return OutputTarget::tr("ein Gerät");
    return OutputTarget::tr("keine gewöhnliche Datei");
}
} // namespace

OutputTarget OutputTarget::guarding(const QString& logFileName)
{
    OutputTarget target;
    // The %1 stays open in these sentences; refusalOf() fills in the name as the user gave it.
    target.guarded = {
        {ConfigFile::defaultPath(), tr("%1 ist die Konfigurationsdatei und wird nicht überschrieben")},
        {InstanceLock::defaultPath(), tr("%1 ist die Sperrdatei des Programms und wird nicht überschrieben")},
        {SettingsStore::defaultPath(), tr("%1 ist die Einstellungsdatei und wird nicht überschrieben")},
        {DayStateFile::defaultPath(), tr("%1 ist die Datei des laufenden Tages und wird nicht überschrieben")},
        {MergeMemory::defaultPath(),
         tr("%1 ist die Liste der in der Tabelle entfernten Einträge und wird nicht überschrieben")},
    };
    const QString kept = ConflictMerge::keptCopiesDirectory();
    const QString keptRefusal = tr("%1 ist eine aufbewahrte Konfliktkopie und wird nicht überschrieben");
    // Guards the folder as such, so that a new name in it is refused as well as the copies listed
    // below.
    target.guardedFolders.append({canonicalFolder(kept), keptRefusal});
    // A hard link elsewhere to a kept copy is the copy too.
    for (const QFileInfo& copy : QDir(kept).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        target.guarded.append({copy.filePath(), keptRefusal});
    target.addLog(logFileName);
    return target;
}

OutputTarget& OutputTarget::alsoGuarding(const QString& logFileName)
{
    // An empty name adds nothing, so a caller without a second log can pass it as it is.
    if (!logFileName.isEmpty())
        addLog(logFileName);
    return *this;
}

void OutputTarget::addLog(const QString& logFileName)
{
    // The log's path is kept as given and identified at each check, so a log that is created or
    // replaced later is still recognised.
    guarded.append({logFileName, tr("%1 ist die Protokolldatei und wird nicht überschrieben")});
    guarded.append(
        {LogLock::lockFileName(logFileName), tr("%1 ist die Sperrdatei des Protokolls und wird nicht überschrieben")});
    const QString copyRefusal = tr("%1 ist eine Konfliktkopie der Protokolldatei und wird nicht überschrieben");
    for (const QString& copy : ConflictCopies::of(logFileName))
        guarded.append({copy, copyRefusal});
    // Every computer's journal beside the log, also through a link elsewhere; a new name of one
    // is refused by its form below.
    for (const QString& journal : JournalBook::filesOf(logFileName))
        guarded.append({journal, tr("%1 ist ein Änderungsprotokoll und wird nicht überschrieben")});
    // The copies lie beside the file itself, as ConflictCopies finds them.
    const QFileInfo log(futurePath(logFileName));
    // Resolved through futurePath() because refusalOf() compares this folder and name with an
    // output resolved the same way. For a log that is a link, that is the folder of its target.
    logs.append({log.absolutePath(), log.fileName()});
}

QString OutputTarget::refusal(const QStringList& paths) const
{
    // Holds identities, not texts: a.csv and ./a.csv count as one output whether or not the file
    // exists yet. Two "-" are refused likewise.
    QList<Identity> seen;
    for (const QString& path : paths) {
        const QString refused = refusalOf(path, path);
        if (!refused.isEmpty())
            return refused;
        const Identity identity = identify(path);
        if (seen.contains(identity))
            return tr("%1 ist zweimal als Ausgabe angegeben; die zweite würde die erste überschreiben").arg(path);
        seen.append(identity);
    }
    return {};
}

bool OutputTarget::writeStandardOutput(const QByteArray& content, QString* errorText)
{
    // DontCloseHandle leaves descriptor 1 open when this object goes, so writeAll() can call this
    // once for each content. QFile buffers, so a failure may show only in the flush.
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) ||
        out.write(content) != content.size() || !out.flush()) {
        if (errorText)
            *errorText = out.errorString();
        return false;
    }
    return true;
}

QString OutputTarget::refusalOf(const QString& path, const QString& shown) const
{
    // The checks run from the specific to the general: the guarded files, the guarded folders, the
    // name patterns beside each log, and last the kind of file. An output that meets several gets
    // the sentence that says most.
    const Identity identity = identify(path);
    for (const Guarded& file : guarded) {
        if (identify(file.path) == identity)
            return file.refusal.arg(shown);
    }
    const QFileInfo future(futurePath(path));
    for (const Guarded& folder : guardedFolders) {
        // Compares the folder directly above the output, so this covers names in the guarded
        // folder itself, not those in folders below it.
        if (future.absolutePath() == folder.path)
            return folder.refusal.arg(shown);
    }
    for (const Log& log : logs) {
        if (future.absolutePath() != log.directory)
            continue;
        // These two tests go by the form of the name, so they also refuse a copy or a journal that
        // does not exist yet and so has no entry in guarded.
        if (ConflictCopies::isCopyOf(future.fileName(), log.name))
            return tr("%1 ist eine Konfliktkopie der Protokolldatei und wird nicht überschrieben").arg(shown);
        // Written there, it would be read as another computer's change journal.
        if (future.fileName().startsWith(ChangeJournal::namePrefix(log.name)))
            return tr("%1 ist ein Änderungsprotokoll und wird nicht überschrieben").arg(shown);
    }
    const QString kind = otherKind(path);
    if (!kind.isEmpty())
        return tr("%1 ist %2 und wird nicht überschrieben").arg(shown, kind);
    return {};
}
