#include "AppIcon.h"
#include "CommandLine.h"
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
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
void keepSevereMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int runCommandLine(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("stempuhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STEMPUHR_VERSION));
    SystemClock clock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine::run(arguments, clock, out, err);
}
} // namespace

int main(int argc, char* argv[])
{
    // Queries answer from the files alone: no display, no single-instance lock.
    if (CommandLine::writesPages(argc, argv)) {
        // Pages need fonts, not a display; and Qt's notes about the session a job runs in
        // (no runtime directory, for one) would break the one line of a failure.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepSevereMessages);
        QGuiApplication app(argc, argv);
        return runCommandLine(QCoreApplication::arguments());
    }
    if (CommandLine::isQuery(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runCommandLine(QCoreApplication::arguments());
    }
    if (!PlatformChoice::apply(argc, argv))
        return 1;
    std::optional<DisplayStart> displayStart(std::in_place);
    QApplication app(argc, argv);
    displayStart.reset();
    const int status = runCommandLine(QCoreApplication::arguments());
    if (status != CommandLine::startWindow)
        return status;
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
