/*
 * Reads and writes the configuration through a ConfigFile made anew for each call on one fixed
 * path, and answers each outcome with a bool and usually a message box. load() also decides
 * whether later writes are allowed: an unreadable file sets a flag that store() checks before it
 * writes, and nothing here clears it again. store() writes the configuration first and touches the
 * running day's state only once that has succeeded.
 */
#include "ConfigurationKeeper.h"

#include "Configuration.h"
#include "DayStateKeeper.h"
#include "MessageBox.h"
#include "Trace.h"

#include <QDir>
#include <QWidget>

ConfigurationKeeper::ConfigurationKeeper(DayStateKeeper& state, QWidget* window)
    : QObject(window)
    , state(state)
    , window(window)
    , path(QDir::homePath() + QDir::separator() + QStringLiteral(".stempuhr.conf"))
{
    // The true that store() returns speaks for the configuration alone; a state that could not be
    // written is told through this signal.
    connect(&state, &DayStateKeeper::writeFailed, this, &ConfigurationKeeper::tellStateNotSaved);
}

ConfigFile ConfigurationKeeper::file() const
{
    return ConfigFile(path);
}

// False has two meanings for config: after a missing file that could not be created, no defaults
// are assigned, while after an unreadable one config holds the defaults.
bool ConfigurationKeeper::load(Configuration& config)
{
    const ConfigFile configFile = file();
    switch (configFile.read(&config)) {
    case ConfigFile::ReadResult::Read:
        return true;
    case ConfigFile::ReadResult::Missing:
        // Written before the notice, so the box announces a file that already exists.
        if (!configFile.write(Configuration::defaults(), false))
            return false;
        MessageBox::information(window, tr("stempuhr.conf - nicht gefunden! "),
                                tr("Config-File nicht gefunden - es wird eins angelegt.\n") + configFile.path());
        config = Configuration::defaults();
        return true;
    case ConfigFile::ReadResult::Unreadable:
        // Set before the box opens, so a store() reached while it shows would already be refused.
        fileProtected = true;
        config = Configuration::defaults();
        MessageBox::information(window, tr("stempuhr.conf - nicht lesbar! "),
                                tr("Die Konfigurationsdatei kann nicht gelesen werden:\n%1\n"
                                   "Es gelten die Voreinstellungen; die Datei wird nicht verändert.")
                                    .arg(configFile.path()));
        return false;
    }
    return false;
}

bool ConfigurationKeeper::store(const Configuration& config, bool running, const QDateTime& arrival)
{
    qCDebug(stempuhrTrace, "Save Settings...");
    const ConfigFile configFile = file();
    if (fileProtected) {
        qWarning("ERROR: Config file could not be read, not overwriting it: %s", qPrintable(configFile.path()));
        return false;
    }
    if (configFile.write(config, running)) {
        // The state follows the configuration: a day that no longer runs must not leave a state
        // behind.
        if (running)
            state.save(arrival);
        else
            state.remove();
        return true;
    }
    MessageBox::information(window, tr("stempuhr.conf - nicht gefunden! ") + configFile.path(),
                            tr("Config-File nicht gefunden! Big problem!"));
    qCDebug(stempuhrTrace, "ERROR: Can't find config file: %s", qPrintable(configFile.path()));
    return false;
}

// Without its state a running day resumes on the wall clock only: the user must know.
void ConfigurationKeeper::tellStateNotSaved(const QString& path)
{
    MessageBox::information(window, tr("Zustand nicht gespeichert"),
                            tr("Der Zustand des laufenden Tages kann nicht in\n%1\ngespeichert werden. Der Tag "
                               "läuft weiter; nach einem Neustart zählt er nur nach der Uhrzeit.")
                                .arg(path));
}
