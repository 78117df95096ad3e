/*
 * Sends a notice as a D-Bus call and falls back to the tray icon's balloon, either at once when
 * the bus is not connected or later when the reply is an error. notify() does not ask hasService()
 * first; the failed call itself is the test.
 */
#include "DesktopNotifier.h"

#include "TrayIcon.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
constexpr int shownMsecs = 10 * 1000;
} // namespace

DesktopNotifier::DesktopNotifier(TrayIcon* tray, const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , tray(tray)
    , bus(bus)
{
}

bool DesktopNotifier::hasService(const QDBusConnection& bus)
{
    QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (!daemon)
        return false;
    if (daemon->isServiceRegistered(service))
        return true;
    // A service that is not running yet still counts if the bus can start it on demand. This call
    // waits for its reply, and an error reply gives false.
    const QDBusReply<QStringList> activatable = daemon->call(QStringLiteral("ListActivatableNames"));
    return activatable.isValid() && activatable.value().contains(service);
}

void DesktopNotifier::notify(const QString& text)
{
    if (!bus.isConnected()) {
        tray->notify(text);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The desktop entry lets the desktop show the program's name and icon beside the notice.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("io.github.stempuhr.stempuhr")}};
    // Order and types must match the Notify method, hence the unsigned 0u: as the id to replace,
    // zero asks for a new notice.
    call << tr("Stempuhr") << 0u << QStringLiteral("io.github.stempuhr.stempuhr") << tr("Stempuhr") << text
         << QStringList() << hints << shownMsecs;
    // Asked without waiting: a service that is slow to start must not hold the clock's tick.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The text is captured by copy, because the reply arrives after notify() has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, text] {
        watcher->deleteLater();
        if (watcher->isError()) {
            tray->notify(text);
            return;
        }
        emit delivered();
    });
}
