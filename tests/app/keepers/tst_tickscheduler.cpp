#include "DesktopIntegration.h"
#include "MiniButton.h"
#include "StempuhrFixture.h"
#include "TrayIcon.h"

#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace {
QDateTime thursday(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2004, 10, 14), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

const QColor green(0, 224, 56);
} // namespace

// The running day's wake-ups: each second while the window shows, only at the moments anything
// changes while it is hidden, with the colour, the notices and the automatic stop still on time.
class TestTickScheduler : public QObject {
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup()
    {
        desktop.reset();
        f.tearDown();
    }

    void shownTicksAtTheTurnOfEachSecond();
    void hiddenWakesOnlyWhenSomethingChanges_data();
    void hiddenWakesOnlyWhenSomethingChanges();
    void comingBackOrATooltipTicksAtOnce();

private:
    QTimer* timer() const { return f.child<QTimer>("my Timer"); }
    QColor shownColour(bool inTray) const
    {
        if (inTray)
            return desktop->trayIcon()->systemTrayIcon()->icon().pixmap(32, 32).toImage().pixelColor(8, 3);
        return f.window->findChild<MiniButton*>()->palette().color(QPalette::Window);
    }

    StempuhrFixture f;
    std::unique_ptr<DesktopIntegration> desktop;
};

void TestTickScheduler::shownTicksAtTheTurnOfEachSecond()
{
    f.clock->set(thursday(8, 0));
    f.startWith(f.defaultConfig);
    f.window->show();
    f.clickComeGo();
    f.clock->advanceMsecs(1250);
    f.tick();
    QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
    QVERIFY(timer()->isSingleShot());
    // 750 ms to the turn of the second, and a little past it.
    QCOMPARE(timer()->interval(), 752);
    f.clock->advanceMsecs(752);
    f.tick();
    QCOMPARE(timer()->interval(), 1000);
}

void TestTickScheduler::hiddenWakesOnlyWhenSomethingChanges_data()
{
    QTest::addColumn<bool>("inTray");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("mini mode") << false << false;
    QTest::newRow("hidden in the tray") << true << false;
    // Iconified by the desktop, the window is still mapped: visible, but nothing of it shows.
    QTest::newRow("minimised") << false << true;
}

void TestTickScheduler::hiddenWakesOnlyWhenSomethingChanges()
{
    QFETCH(bool, inTray);
    QFETCH(bool, minimised);
    f.clock->set(thursday(8, 0));
    f.startWith(f.defaultConfig);
    desktop = std::make_unique<DesktopIntegration>(*f.window, *f.clock);
    QSignalSpy notices(desktop.get(), &DesktopIntegration::noticeGiven);
    f.window->show();
    f.clickComeGo();
    if (inTray) {
        // Offscreen the icon has nowhere to go; shown, it counts as in the tray.
        desktop->trayIcon()->systemTrayIcon()->show();
        f.window->hide();
    } else if (minimised) {
        f.window->setWindowState(Qt::WindowMinimized);
        QVERIFY(f.window->isVisible());
    } else {
        f.window->minimizeMe();
    }
    f.clock->advanceSeconds(1);
    f.tick();

    QDateTime greenAt;
    QStringList noticesAt;
    int wakeUps = 0;
    while (timer()->isActive() && wakeUps < 1000) {
        QCOMPARE(timer()->timerType(), Qt::VeryCoarseTimer);
        // The timer keeps whole seconds and may come half of one early; it is given that half.
        const int wait = timer()->interval() - 500;
        if (!inTray)
            QVERIFY2(wait >= 60 * 1000, qPrintable(f.clock->currentDateTime().toString()));
        f.clock->advanceMsecs(wait);
        f.tick();
        ++wakeUps;
        if (!greenAt.isValid() && shownColour(inTray) == green)
            greenAt = f.clock->currentDateTime();
        for (int i = 0; i < notices.size(); ++i)
            noticesAt << f.clock->currentTime().toString(QStringLiteral("HH:mm"));
        notices.clear();
    }
    QCOMPARE(greenAt, thursday(15, 30));
    // Six hours, the target, nine hours, the automatic stop coming, ten hours.
    QCOMPARE(noticesAt, QStringList({"14:00", "15:30", "17:00", "17:45", "18:00"}));
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), QByteArray("14.10.2004 (Do);08:00:00;18:01:00;+2:31;Schwer "
                                                                 "gearbeitet...\n"));
    // Ten hours with fewer wake-ups than minutes (the tray's percent steps come every 4.5 minutes).
    QVERIFY2(wakeUps <= 601 / (inTray ? 2 : 4), qPrintable(QString::number(wakeUps)));
}

void TestTickScheduler::comingBackOrATooltipTicksAtOnce()
{
    f.clock->set(thursday(8, 0));
    f.startWith(f.defaultConfig);
    f.window->show();
    f.clickComeGo();
    f.window->minimizeMe();
    f.clock->advanceSeconds(1);
    f.tick();
    QVERIFY(timer()->interval() > 60 * 1000);

    // Hovering the mini window while its display is two minutes old.
    f.clock->advanceSeconds(120);
    auto* mini = f.window->findChild<MiniButton*>();
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), mini->mButton->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(mini->mButton, &hover);
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-7:27 [seit 08:00:00]"));
    QVERIFY(timer()->interval() > 60 * 1000);

    mini->mButton->click();
    QVERIFY(f.window->isVisible());
    QCOMPARE(timer()->interval(), 0);

    // Minimised and restored by the desktop: the window's state changes, the widget is never hidden.
    // The display is fresh at once, not at the next coarse wake-up.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.tick();
    f.window->windowHandle()->showMinimized();
    QTRY_VERIFY(f.window->isMinimized());
    QVERIFY(f.window->isVisible());
    f.tick();
    QVERIFY(timer()->interval() > 60 * 1000);
    f.clock->advanceSeconds(300);
    f.window->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_COMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-7:22 [seit 08:00:00]"));
    QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
}

QTEST_MAIN(TestTickScheduler)
#include "tst_tickscheduler.moc"
