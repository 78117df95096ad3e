#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QProcessEnvironment;

// On a Wayland session the compositor places windows itself and ignores "stay on top", so the mini
// window would lose its corner. Where an X display exists too (XWayland) and the user chose no
// platform, the program asks for X11: the mini window works there as everywhere, and the tray
// icon and notifications go through D-Bus either way. QT_QPA_PLATFORM=wayland keeps native Wayland
// where Qt's Wayland plugin (package qt6-wayland) is installed, and falls back to X11 where not.
// On X11 the windows are painted without shared memory (see apply()).
class PlatformChoice {
    Q_DECLARE_TR_FUNCTIONS(PlatformChoice)

public:
    // The platform to ask for, or empty to leave the choice to Qt.
    static QByteArray preferred(const QProcessEnvironment& environment, int argc, char** argv, bool waylandInstalled);
    // Why the window cannot start there, as a German line for standard error; empty when nothing
    // that can be seen before Qt loads its platform plugin stands in the way.
    static QString obstacle(const QProcessEnvironment& environment, int argc, char** argv, bool waylandInstalled);
    // Whether Qt's Wayland platform plugin is there.
    static bool waylandInstalled();
    // Call before the application object exists. False, said on standard error, when no window can start.
    static bool apply(int argc, char** argv);
};
