/*
 * Turns start at login on or off by writing or removing one desktop entry, and reads the state
 * back from that file's presence alone.
 */
#include "Autostart.h"

#include "AtomicFile.h"
#include "AutostartEntry.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString Autostart::entryPath()
{
    return UserDirectories::config() + QStringLiteral("/autostart/io.github.stempuhr.stempuhr.desktop");
}

bool Autostart::isEnabled()
{
    return QFileInfo(entryPath()).isFile();
}

bool Autostart::setEnabled(bool enabled, QString* errorText)
{
    const QString path = entryPath();
    if (!enabled) {
        // An entry that is already missing counts as success, so switching off twice returns true
        // both times.
        QFile entry(path);
        if (!entry.exists() || entry.remove())
            return true;
        if (errorText)
            *errorText = entry.errorString();
        return false;
    }
    const QString directory = QFileInfo(path).absolutePath();
    // mkpath() also succeeds when the directory exists already.
    if (!QDir().mkpath(directory)) {
        if (errorText)
            *errorText = QStringLiteral("Verzeichnis fehlt: ") + directory;
        return false;
    }
    // The desktop entry is UTF-8 by its own format; it is copied byte for byte.
    return AtomicFile::write(path, QByteArray(autostartEntry), errorText) == AtomicFile::Result::Written;
}
