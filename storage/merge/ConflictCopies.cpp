#include "ConflictCopies.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Syncthing keeps the extension from the last dot on, even when that dot starts the name.
QRegularExpression syncthingForm(const QString& logName)
{
    const qsizetype dot = logName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? logName : logName.left(dot);
    const QString extension = dot < 0 ? QString() : logName.mid(dot);
    return QRegularExpression(QStringLiteral("^%1\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}%2$")
                                  .arg(QRegularExpression::escape(base), QRegularExpression::escape(extension)));
}

// Nextcloud and ownCloud take no extension from a dot that starts the name.
QRegularExpression nextcloudForm(const QString& logName)
{
    const qsizetype dot = logName.lastIndexOf(QLatin1Char('.'));
    const qsizetype split = dot <= 0 ? logName.size() : dot;
    return QRegularExpression(
        QStringLiteral("^%1 \\(conflicted copy (?:[^()/]+ )?\\d{4}-\\d{2}-\\d{2} \\d{6}\\)%2$")
            .arg(QRegularExpression::escape(logName.left(split)), QRegularExpression::escape(logName.mid(split))));
}
} // namespace

bool ConflictCopies::isCopyOf(const QString& copyName, const QString& logName)
{
    if (logName.isEmpty() || copyName == logName)
        return false;
    // Both forms begin with the name up to its last dot: any other name compiles no pattern (an
    // export's name is checked on every run, a folder of many files is listed at every start).
    const qsizetype dot = logName.lastIndexOf(QLatin1Char('.'));
    if (!copyName.startsWith(dot < 0 ? logName : logName.left(dot)))
        return false;
    return syncthingForm(logName).match(copyName).hasMatch() || nextcloudForm(logName).match(copyName).hasMatch();
}

QStringList ConflictCopies::of(const QString& logFileName)
{
    // A link to a log in a synced folder: the engine leaves the copies beside the file itself.
    const QFileInfo link(logFileName);
    const QFileInfo log(link.isSymLink() ? link.symLinkTarget() : logFileName);
    const QString logName = log.fileName();
    if (logName.isEmpty())
        return {};
    const QDir dir = log.absoluteDir();
    QStringList copies;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (isCopyOf(name, logName))
            copies << dir.filePath(name);
    }
    return copies;
}
