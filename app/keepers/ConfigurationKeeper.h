#pragma once

#include "ConfigFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QString>

class DayStateKeeper;
class QWidget;
struct Configuration;

// The nine-line configuration file as the main window keeps it, with the running day's state beside
// it: read at start (a missing file is created, one that cannot be read is never overwritten), and
// written whole with the state saved or removed to match. What fails is told in the window.
class ConfigurationKeeper : public QObject {
    Q_OBJECT

public:
    ConfigurationKeeper(DayStateKeeper& state, QWidget* window);

    // ~/.stempuhr.conf.
    ConfigFile file() const;
    bool load(Configuration& config);
    bool store(const Configuration& config, bool running, const QDateTime& arrival);

private:
    void tellStateNotSaved(const QString& path);

    DayStateKeeper& state;
    QWidget* window;
    // Taken once: the home directory of the program's start.
    QString path;
    // Set when an existing configuration file could not be read: it is then never overwritten.
    bool fileProtected = false;
};
