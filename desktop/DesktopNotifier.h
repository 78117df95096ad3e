#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class TrayIcon;

// The day's notices on the desktop: through the desktop's notification service (the freedesktop
// notification interface on the session bus, which GNOME, KDE and others serve), and only where
// no such service answers as the tray icon's balloon. GNOME shows no tray, but serves notices.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(TrayIcon* tray, const QDBusConnection& bus = QDBusConnection::sessionBus(),
                             QObject* parent = nullptr);

    void notify(const QString& text);
    // Whether a notification service runs on the bus or can be started by it.
    static bool hasService(const QDBusConnection& bus = QDBusConnection::sessionBus());

signals:
    // The service took the notice (for the tests: a reply comes after the event loop ran).
    void delivered();

private:
    TrayIcon* tray;
    QDBusConnection bus;
};
