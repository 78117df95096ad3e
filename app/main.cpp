#include "CommandLine.h"
#include "InstanceLock.h"
#include "MessageBox.h"
#include "Stempuhr.h"
#include "SystemClock.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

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
    if (!lock.acquire()) {
        MessageBox::information(nullptr, QCoreApplication::translate("main", "Stempuhr"),
                                QCoreApplication::translate("main", "Stempuhr läuft bereits."));
        return 0;
    }

    SystemClock clock;
    Stempuhr window(clock);
    window.show();
    return app.exec();
}
