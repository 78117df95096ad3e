/*
 * Checks that SuspendWatch reports sleep and clock changes separately and leaves waking time out.
 * A test creates the watch on a FakeClock, moves the clock and reads the result with look(). The
 * watch has to exist before the clock moves, because it counts from its creation.
 */
#include "FakeClock.h"
#include "SuspendWatch.h"

#include <QTest>

// Suspend and clock sets told apart from time that simply passed between two wake-ups.
class TestSuspendWatch : public QObject {
    Q_OBJECT

private slots:
    void look_data();
    void look();
    void countsFromTheLastLook();
};

void TestSuspendWatch::look_data()
{
    QTest::addColumn<int>("awakeSeconds");
    QTest::addColumn<int>("suspendedSeconds");
    QTest::addColumn<int>("setSeconds");
    QTest::newRow("hours awake without a wake-up") << 4 * 3600 << 0 << 0;
    QTest::newRow("a suspend") << 30 << 2 * 3600 << 0;
    QTest::newRow("clock set forward") << 1 << 0 << 3600;
    QTest::newRow("clock set back") << 1 << 0 << -3600;
    // The wall clock moves by 10 + 600 - 120 = 490 seconds, yet the parts must come out as 600000
    // and -120000 milliseconds.
    QTest::newRow("a suspend, then a clock set") << 10 << 600 << -120;
}

void TestSuspendWatch::look()
{
    QFETCH(int, awakeSeconds);
    QFETCH(int, suspendedSeconds);
    QFETCH(int, setSeconds);
    FakeClock clock;
    SuspendWatch watch(clock);
    clock.advanceSeconds(awakeSeconds);
    clock.suspendSeconds(suspendedSeconds);
    clock.set(clock.currentDateTime().addSecs(setSeconds));
    const SuspendWatch::Since since = watch.look();
    QCOMPARE(since.suspendedMsecs, qint64(suspendedSeconds) * 1000);
    QCOMPARE(since.clockSetMsecs, qint64(setSeconds) * 1000);
}

void TestSuspendWatch::countsFromTheLastLook()
{
    FakeClock clock;
    SuspendWatch watch(clock);
    clock.suspendSeconds(900);
    QCOMPARE(watch.look().suspendedMsecs, 900 * 1000);
    clock.advanceSeconds(60);
    // The look before this one started a new count, so its 900 seconds must not come again.
    QCOMPARE(watch.look().suspendedMsecs, 0);
    clock.suspendSeconds(100);
    // Drops the 100 seconds that no look has reported yet.
    watch.restart();
    QCOMPARE(watch.look().suspendedMsecs, 0);
}

QTEST_GUILESS_MAIN(TestSuspendWatch)
#include "tst_suspendwatch.moc"
