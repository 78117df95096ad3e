#include "CommandLine.h"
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
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {
int runCommandLine(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("stempuhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STEMPUHR_VERSION));
    SystemClock clock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine::run(arguments, clock, out, err);
}

QString text(const char* source)
{
    return QCoreApplication::translate("main", source);
}

// A live instance here keeps the program from starting; every other lock lets the user in.
bool startAllowed(InstanceLock& lock)
{
    switch (lock.acquire()) {
    case InstanceLock::Status::Acquired:
        return true;
    case InstanceLock::Status::HeldHere:
        MessageBox::information(nullptr, text("Stempuhr"), text("Stempuhr läuft bereits."));
        return false;
    case InstanceLock::Status::HeldElsewhere:
        if (MessageBox::warning(nullptr, text("Stempuhr"),
                                text("Stempuhr läuft möglicherweise auf dem Rechner %1, der dieses "
                                     "Home-Verzeichnis teilt.\nTrotzdem hier starten?")
                                    .arg(lock.ownerHost()),
                                {text("&Starten"), text("&Beenden")}, 1, 1) != 0)
            return false;
        if (lock.takeOver() == InstanceLock::Status::HeldHere) {
            MessageBox::information(nullptr, text("Stempuhr"), text("Stempuhr läuft bereits."));
            return false;
        }
        return true;
    case InstanceLock::Status::Unavailable:
        MessageBox::warning(nullptr, text("Stempuhr"),
                            text("Die Sperrdatei %1 kann nicht angelegt werden.\nStempuhr startet trotzdem; "
                                 "starte es nicht ein zweites Mal.")
                                .arg(lock.path()));
        return true;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    // Queries answer from the files alone: no display, no single-instance lock.
    if (CommandLine::isQuery(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runCommandLine(QCoreApplication::arguments());
    }
    PlatformChoice::apply(argc, argv);
    QApplication app(argc, argv);
    const int status = runCommandLine(QCoreApplication::arguments());
    if (status != CommandLine::startWindow)
        return status;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/stempuhr.png")));
    // Lets the desktop match the window to its desktop entry (and so its icon), on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stempuhr.Stempuhr"));
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 10));
    // The program ends only through the main window's exit procedure, never because a window closed.
    app.setQuitOnLastWindowClosed(false);

    InstanceLock lock(QDir::homePath() + QStringLiteral("/.stempuhr.lock"));
    if (!startAllowed(lock))
        return 0;

    // Watching before the window exists: a signal during the start-up questions is handled after them.
    SignalWatcher signalWatcher({SIGTERM, SIGINT, SIGHUP});
    SystemClock clock;
    Stempuhr window(clock);
    DesktopIntegration desktop(window, clock, &signalWatcher);
    window.show();
    return app.exec();
}
