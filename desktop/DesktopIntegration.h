#pragma once

#include <QObject>

class SignalWatcher;
class Stempuhr;

// Connects the main window to the desktop session: a logout, a shutdown or a termination signal
// applies the exit mode without asking.
class DesktopIntegration : public QObject {
    Q_OBJECT

public:
    DesktopIntegration(Stempuhr& window, SignalWatcher& signalWatcher, QObject* parent = nullptr);

private:
    Stempuhr& window;
};
