#include "AppIcon.h"
#include "InstanceLock.h"
#include "MessageBox.h"
#include "QtTranslations.h"
#include "Stempuhr.h"
#include "SystemClock.h"

#include <QApplication>
#include <QDir>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(AppIcon::load());
    // Lets the desktop match the window to its desktop entry (and so its icon), on Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stempuhr.stempuhr"));
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 10));
    // The program ends only through the main window's exit procedure, never because a window closed.
    app.setQuitOnLastWindowClosed(false);
    QtTranslations::install();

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
