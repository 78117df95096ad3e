/*
 * Checks that notices reach a D-Bus notification service when there is no tray, and that the
 * settings carry a note while neither exists. initTestCase starts a private dbus-daemon and opens
 * two connections to it: the program's session bus and a named one on which the fake service
 * lives. The tests call registerService themselves, because the presence of the service is what
 * they vary. cleanup destroys the program's desktop objects before the fixture and takes the
 * service off the bus again, so the next test starts without one.
 */
#include "DesktopIntegration.h"
#include "DesktopNotifier.h"
#include "DesktopSettingsBox.h"
#include "StempuhrFixture.h"
#include "TrayIcon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>

// The desktop's notification service as far as the program talks to it.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice {
        QString appName;
        QString summary;
        QString body;
        QVariantMap hints;
    };
    QList<Notice> received;

public slots:
    // The parameter types in this order give the D-Bus signature susssasa{sv}i, which a call has
    // to match to reach this slot; that is why the unused ones stay in the list.
    uint Notify(const QString& appName, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int)
    {
        received.append({appName, summary, body, hints});
        // The count after appending serves as the id: the first notice gets 1, and 0, which is no
        // valid id, is not handed out.
        return uint(received.size());
    }
};

// A session bus of the test's own, named to the whole program as its session bus before anything
// connects to one: the notices take the program's real way there, with no tray on the offscreen screen.
class TestDesktopNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void noticeReachesTheServiceWithoutATray();
    void settingsSayWhenNoNoticeCanAppear();

private:
    QDBusConnection serviceBus() const { return QDBusConnection(QStringLiteral("fake-notifications")); }
    void registerService();

    // Holds the bus socket. Declared before the daemon and so destroyed after it.
    QTemporaryDir busDir;
    QProcess daemon;
    FakeNotifications notifications;
    StempuhrFixture f;
    std::unique_ptr<DesktopIntegration> desktop;
};

void TestDesktopNotifier::initTestCase()
{
    QVERIFY2(busDir.isValid(), qPrintable(busDir.errorString()));
    // Without --nofork the daemon would leave the process that QProcess watches and terminate()
    // would miss it. --print-address writes the address to the output read below.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                  QStringLiteral("--address=unix:path=") + busDir.filePath("bus")});
    if (!daemon.waitForStarted())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(daemon.waitForReadyRead());
    const QByteArray address = daemon.readLine().trimmed();
    QVERIFY2(address.startsWith("unix:"), address.constData());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // The fake gets a connection apart from the program's, so a notice crosses the bus from one
    // client to another although both live in this process.
    QVERIFY(QDBusConnection::connectToBus(QString::fromLatin1(address), QStringLiteral("fake-notifications"))
                .isConnected());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestDesktopNotifier::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
    daemon.terminate();
    daemon.waitForFinished();
}

void TestDesktopNotifier::init()
{
    f.setUp();
}

void TestDesktopNotifier::cleanup()
{
    // Built on the fixture's window and clock, so it has to go before they are torn down.
    desktop.reset();
    f.tearDown();
    serviceBus().unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    serviceBus().unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    notifications.received.clear();
}

void TestDesktopNotifier::registerService()
{
    // The object is exported before the name is claimed, so whoever sees the name finds an object
    // that answers.
    QVERIFY(serviceBus().registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                        QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus().registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void TestDesktopNotifier::noticeReachesTheServiceWithoutATray()
{
    registerService();
    f.startWith(f.defaultConfig);
    desktop = std::make_unique<DesktopIntegration>(*f.window, *f.clock);
    QVERIFY(!desktop->trayIcon()->isShown());
    QSignalSpy delivered(desktop->notifier(), &DesktopNotifier::delivered);
    f.clickComeGo();
    // 450 minutes are 27000 seconds, passed in one jump, so both notices fall due before the
    // single tick.
    f.clock->advanceSeconds(450 * 60);
    f.tick();
    // The break's hint came due at six hours, the target at seven and a half.
    QTRY_COMPARE(notifications.received.size(), 2);
    QStringList bodies;
    for (const FakeNotifications::Notice& notice : std::as_const(notifications.received)) {
        QCOMPARE(notice.appName, QStringLiteral("Stempuhr"));
        QCOMPARE(notice.summary, QStringLiteral("Stempuhr"));
        QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("io.github.stempuhr.stempuhr"));
        bodies << notice.body;
    }
    QVERIFY2(bodies.contains(QStringLiteral("Ziel erreicht - GEH' HEIM!")), qPrintable(bodies.join('\n')));
    // Waited for separately, since the fake can have recorded a notice before its signal is
    // emitted.
    QTRY_COMPARE(delivered.size(), 2);
}

void TestDesktopNotifier::settingsSayWhenNoNoticeCanAppear()
{
    f.startWith(f.defaultConfig);
    desktop = std::make_unique<DesktopIntegration>(*f.window, *f.clock);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // isVisibleTo(box) asks only about the note within its box, so the answer does not depend on
    // the box itself being on screen.
    const auto noteShown = [this] {
        f.window->openSettings();
        auto* box = f.window->findChild<DesktopSettingsBox*>();
        const bool shown = box->noNoticesNote->isVisibleTo(box);
        QMetaObject::invokeMethod(box->window(), "reject");
        return shown;
    };
    // Neither a tray nor a service: said plainly. With the service there, the notices come and nothing is said.
    QVERIFY(!DesktopNotifier::hasService());
    QVERIFY(noteShown());
    registerService();
    QVERIFY(DesktopNotifier::hasService());
    QVERIFY(!noteShown());
}

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
