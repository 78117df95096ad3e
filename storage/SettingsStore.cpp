#include "SettingsStore.h"

#include "AtomicFile.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Far beyond any settings file, small enough to read whole.
constexpr qint64 largestFile = 4 * 1024 * 1024;

enum class Parse { Values, Broken, NoScratch };

// A name of its own for every parse: QSettings keeps every file it has parsed, and a second look at
// an unchanged broken file would report no error. Random, as nobody else can take it beforehand in
// the shared temporary folder.
QString scratchName()
{
    return QDir::tempPath() +
           QStringLiteral("/stempuhr-%1.ini").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

Parse parse(const QByteArray& content, QVariantMap& values)
{
    // Made new, never opened where it is (a link put there by someone else).
    QFile copy(scratchName());
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Parse::NoScratch;
    const bool written = copy.write(content) == content.size() && copy.flush();
    copy.close();
    Parse result = Parse::NoScratch;
    if (written) {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        result = settings.status() == QSettings::NoError ? Parse::Values : Parse::Broken;
        if (result == Parse::Values) {
            for (const QString& key : settings.allKeys())
                values.insert(key, settings.value(key));
        }
    }
    copy.remove();
    return result;
}

// The last text parsed and what it gave. At start-up the account, the checks and the window places
// read the same unchanged file one after the other; a parse costs a scratch file each time.
struct LastParse {
    QMutex mutex;
    bool done = false;
    QByteArray content;
    Parse result = Parse::NoScratch;
    QVariantMap values;
};
} // namespace

SettingsStore::SettingsStore(const QString& path)
    : filePath(path)
{
}

QString SettingsStore::defaultPath()
{
    return UserDirectories::config() + QStringLiteral("/stempuhr/stempuhr.ini");
}

SettingsStore::Status SettingsStore::load()
{
    values.clear();
    QByteArray content;
    switch (RegularFile::read(filePath, largestFile, content)) {
    case RegularFile::Status::Read:
        break;
    case RegularFile::Status::Missing:
        return Status::Missing;
    default:
        return Status::Broken;
    }
    static LastParse last;
    QMutexLocker lock(&last.mutex);
    if (!last.done || last.content != content) {
        QVariantMap parsed;
        const Parse result = parse(content, parsed);
        // A scratch file that could not be made says nothing about the text.
        if (result == Parse::NoScratch)
            return Status::Broken;
        last.done = true;
        last.content = content;
        last.result = result;
        last.values = parsed;
    }
    if (last.result != Parse::Values)
        return Status::Broken;
    values = last.values;
    return Status::Read;
}

QVariant SettingsStore::value(const QString& key, const QVariant& fallback) const
{
    return values.value(key, fallback);
}

QStringList SettingsStore::keys(const QString& prefix) const
{
    QStringList found;
    for (auto it = values.lowerBound(prefix); it != values.cend() && it.key().startsWith(prefix); ++it)
        found << it.key();
    return found;
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    values.insert(key, value);
}

void SettingsStore::remove(const QString& key)
{
    values.remove(key);
}

bool SettingsStore::save(QString* errorText) const
{
    // QSettings formats the text in a private scratch file; only the checked writer touches the real one.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        if (errorText)
            *errorText = scratch.errorString();
        return false;
    }
    const QString scratchPath = scratch.filePath(QStringLiteral("settings.ini"));
    {
        // The block ends the QSettings object before its file is read. Write errors show in
        // status() only after sync().
        QSettings settings(scratchPath, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            if (errorText)
                *errorText = QStringLiteral("Einstellungen konnten nicht geschrieben werden");
            return false;
        }
    }
    QByteArray content;
    QFile formatted(scratchPath);
    // Without any value QSettings writes no file at all: the store is then empty.
    if (formatted.exists()) {
        if (!formatted.open(QIODevice::ReadOnly)) {
            if (errorText)
                *errorText = formatted.errorString();
            return false;
        }
        content = formatted.readAll();
    }
    // Succeeds when the directory already exists; the first save may have to create it.
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        if (errorText)
            *errorText = QStringLiteral("Verzeichnis fehlt: ") + QFileInfo(filePath).absolutePath();
        return false;
    }
    // An empty map is written as empty content, so that removed keys do not survive in the old
    // file.
    return AtomicFile::write(filePath, content, errorText) == AtomicFile::Result::Written;
}
