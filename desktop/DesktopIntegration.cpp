#include "DesktopIntegration.h"

#include "SignalWatcher.h"
#include "Stempuhr.h"

#include <QGuiApplication>
#include <QSessionManager>

DesktopIntegration::DesktopIntegration(Stempuhr& window, SignalWatcher& signalWatcher, QObject* parent)
    : QObject(parent)
    , window(window)
{
    connect(&signalWatcher, &SignalWatcher::received, &window, &Stempuhr::endSession);
    connect(qApp, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& manager) {
        // The autostart entry starts the program at the next login; a restored session would start a second one.
        manager.setRestartHint(QSessionManager::RestartNever);
        window.endSession();
    });
    signalWatcher.deliver();
}
