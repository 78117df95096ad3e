/*
 * Holds the settings in a sorted map between a whole read and a whole write of the INI file. The
 * constructor reads nothing: load() fills the map through IniText, lookups and changes work on the
 * map alone, and save() brings them to disk. For that QSettings formats the map in a scratch
 * directory, and the resulting bytes go to AtomicFile.
 */
#include "SettingsStore.h"

#include "AtomicFile.h"
#include "IniText.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Far beyond any settings file, small enough to read whole.
constexpr qint64 largestFile = 4 * 1024 * 1024;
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
    // Cleared first, so that the early returns below leave no values from a previous load.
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
    IniText::Parsed parsed = IniText::parse(content);
    if (!parsed.wellFormed)
        return Status::Broken;
    values = std::move(parsed.values);
    return Status::Read;
}

QVariant SettingsStore::value(const QString& key, const QVariant& fallback) const
{
    return values.value(key, fallback);
}

QStringList SettingsStore::keys(const QString& prefix) const
{
    QStringList found;
    // The map is sorted, so keys sharing a prefix stand together: the search starts at the first
    // key not below the prefix and ends at the first without it.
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
        // QSettings merges its changes into a file it finds, where a key removed from the map
        // would survive; in the new, empty directory the text comes from the map alone.
        QSettings settings(scratchPath, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        // Asked after sync(), as that is when the file is written and an error becomes known.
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
    // The first save may find no directory yet; mkpath() also succeeds when it already exists.
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath())) {
        if (errorText)
            *errorText = QStringLiteral("Verzeichnis fehlt: ") + QFileInfo(filePath).absolutePath();
        return false;
    }
    return AtomicFile::write(filePath, content, errorText) == AtomicFile::Result::Written;
}
