#pragma once

#include <QByteArray>

class QProcessEnvironment;

// On a Wayland session the compositor places windows itself and ignores "stay on top", so the mini
// window would lose its corner. Where an X display exists too (XWayland) and the user chose no
// platform, the program asks for X11: the mini window works there as everywhere, and the tray
// icon and notifications go through D-Bus either way. QT_QPA_PLATFORM=wayland keeps native Wayland.
class PlatformChoice {
public:
    // The platform to ask for, or empty to leave the choice to Qt.
    static QByteArray preferred(const QProcessEnvironment& environment, int argc, char** argv);
    // Call before the application object exists.
    static void apply(int argc, char** argv);
};
