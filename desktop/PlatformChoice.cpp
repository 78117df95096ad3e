/*
 * Steers Qt to X11 by filling QT_QPA_PLATFORM. preferred() decides from the environment and
 * arguments alone; apply() feeds it the real ones and sets the variable only for a non-empty
 * answer.
 */
#include "PlatformChoice.h"

#include <QProcessEnvironment>

#include <cstring>

QByteArray PlatformChoice::preferred(const QProcessEnvironment& environment, int argc, char** argv)
{
    // A variable set to nothing counts as no choice, the same as an unset one.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    if (wayland && !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

void PlatformChoice::apply(int argc, char** argv)
{
    const QByteArray platform = preferred(QProcessEnvironment::systemEnvironment(), argc, argv);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
