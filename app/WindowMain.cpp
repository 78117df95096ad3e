#include "WindowMain.h"

#include "AppIcon.h"
#include "DesktopIntegration.h"
#include "DisplayStart.h"
#include "InstanceLock.h"
#include "PlatformChoice.h"
#include "QtTranslations.h"
#include "SignalWatcher.h"
#include "StartGuard.h"
#include "StartUpWarmUp.h"
#include "Stempuhr.h"
#include "SystemClock.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include <csignal>
#include <memory>
#include <optional>

extern "C" Q_DECL_EXPORT int stempuhr_window_main(int argc, char** argv)
{
    if (!PlatformChoice::apply(argc, argv))
        return 1;
    std::optional<DisplayStart> displayStart(std::in_place);
    QApplication app(argc, argv);
    displayStart.reset();
    // Lets the desktop match the window to its desktop entry (and so its icon), on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stempuhr.stempuhr"));
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 10));
    StartUpWarmUp::run();
    // The program ends only through the main window's exit procedure, never because a window closed.
    app.setQuitOnLastWindowClosed(false);

    InstanceLock lock(InstanceLock::defaultPath());
    if (!StartGuard::startAllowed(lock))
        return 0;

    // Watching before the window exists: a signal during the start-up questions is handled after them.
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    SystemClock clock;
    Stempuhr window(clock);
    WindowPlace::keep(&window, QStringLiteral("main"));
    window.show();
    // What the first frame does not show waits until it is up: the X connection has sent the window
    // by the time the event loop runs its first timer. The tray asks the desktop's services first.
    std::unique_ptr<DesktopIntegration> desktop;
    QTimer::singleShot(0, &window, [&] {
        AppIcon::install();
        window.finishStartUp();
        QtTranslations::install();
        desktop = std::make_unique<DesktopIntegration>(window, clock, &signalWatcher);
    });
    return app.exec();
}
