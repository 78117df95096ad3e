#include "PlatformChoice.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>

namespace {
// Where the NAME of "-platform NAME" stands (Qt takes one dash or two), or 0.
int platformArgumentIndex(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return i + 1;
    }
    return 0;
}

QByteArray platformArgument(int argc, char** argv)
{
    const int index = platformArgumentIndex(argc, argv);
    return index > 0 ? QByteArray(argv[index]) : QByteArray();
}

bool isWayland(const QByteArray& platform)
{
    return platform == "wayland" || platform.startsWith("wayland-");
}

bool waylandSession(const QProcessEnvironment& environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

// The platform asked for by "-platform NAME", else by QT_QPA_PLATFORM; empty for Qt's own choice.
QByteArray chosenPlatform(const QProcessEnvironment& environment, int argc, char** argv)
{
    const QByteArray argument = platformArgument(argc, argv);
    return argument.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")).toLocal8Bit() : argument;
}

// Whether Qt would go for Wayland here: it is asked for, or the session is one and nothing else is asked.
bool waylandInPlay(const QProcessEnvironment& environment, int argc, char** argv)
{
    const QByteArray chosen = chosenPlatform(environment, argc, argv);
    return isWayland(chosen) || (chosen.isEmpty() && waylandSession(environment));
}

QString missingWayland()
{
    return PlatformChoice::tr("stempuhr: Für Wayland fehlt Qt das Paket qt6-wayland (als root: apt-get install "
                              "qt6-wayland); unter X11 startet das Fenster auch ohne es.");
}
} // namespace

QByteArray PlatformChoice::preferred(const QProcessEnvironment& environment, int argc, char** argv,
                                     bool waylandInstalled)
{
    const bool xDisplay = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // "-platform wayland" and QT_QPA_PLATFORM=wayland alike: without the plugin, X11 where it is there.
    const QByteArray chosen = chosenPlatform(environment, argc, argv);
    if (!chosen.isEmpty())
        return isWayland(chosen) && !waylandInstalled && xDisplay ? QByteArrayLiteral("xcb") : QByteArray();
    if (waylandSession(environment) && xDisplay)
        return QByteArrayLiteral("xcb");
    return {};
}

QString PlatformChoice::obstacle(const QProcessEnvironment& environment, int argc, char** argv, bool waylandInstalled)
{
    const QByteArray chosen = chosenPlatform(environment, argc, argv);
    if (isWayland(chosen))
        return waylandInstalled ? QString() : missingWayland();
    // Other platforms (offscreen, vnc, a list to try) are the user's own choice.
    if ((!chosen.isEmpty() && chosen != "xcb") || !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    // Without an X display, Qt's own choice in a Wayland session is native Wayland.
    if (chosen.isEmpty() && waylandSession(environment))
        return waylandInstalled ? QString() : missingWayland();
    return tr("stempuhr: Keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): Das Fenster "
              "braucht eine grafische Sitzung. --saldo, --feiertage und --monat antworten auch ohne.");
}

bool PlatformChoice::waylandInstalled()
{
    QStringList directories = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    directories << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& directory : directories) {
        if (!QDir(directory + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files)
                 .isEmpty())
            return true;
    }
    return false;
}

bool PlatformChoice::apply(int argc, char** argv)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The plugin directory is looked at only where the answer matters: it costs the X11 start time.
    const bool wayland = waylandInPlay(environment, argc, argv) && waylandInstalled();
    const QByteArray platform = preferred(environment, argc, argv, wayland);
    if (isWayland(chosenPlatform(environment, argc, argv)) && !platform.isEmpty()) {
        const QString note = tr("stempuhr: Ohne das Paket qt6-wayland läuft das Fenster über X11 statt Wayland.");
        std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
    }
    // Qt takes the argument before the variable: the argument itself names X11 then.
    static char xcb[] = "xcb";
    if (!platform.isEmpty() && platformArgumentIndex(argc, argv) > 0)
        argv[platformArgumentIndex(argc, argv)] = xcb;
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    }
    // On X11, a window painted through shared memory waits for the server at every repaint, until it
    // has read the last picture: a second wake-up of two threads each second. This small window's
    // pixels cost less sent along the connection, and wake nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    const QString problem = obstacle(environment, argc, argv, wayland);
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    return problem.isEmpty();
}
