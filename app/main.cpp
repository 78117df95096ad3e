#include "DesktopIntegration.h"
#include "InstanceLock.h"
#include "MessageBox.h"
#include "PlatformChoice.h"
#include "SignalWatcher.h"
#include "Stempuhr.h"
#include "SystemClock.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>

#include <csignal>

int main(int argc, char* argv[])
{
    PlatformChoice::apply(argc, argv);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/stempuhr.png")));
    // Lets the desktop match the window to its desktop entry (and so its icon), on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stempuhr.Stempuhr"));
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 10));
    // The program ends only through the main window's exit procedure, never because a window closed.
    app.setQuitOnLastWindowClosed(false);

    InstanceLock lock(QDir::homePath() + QStringLiteral("/.stempuhr.lock"));
    if (!lock.acquire()) {
        MessageBox::information(nullptr, QCoreApplication::translate("main", "Stempuhr"),
                                QCoreApplication::translate("main", "Stempuhr läuft bereits."));
        return 0;
    }

    // Watching before the window exists: a signal during the start-up questions is handled after them.
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    SystemClock clock;
    Stempuhr window(clock);
    DesktopIntegration desktop(window, clock, &signalWatcher);
    window.show();
    return app.exec();
}
