/*
 * The tests ask for the next moment at which something visible or due changes in a running day. A
 * fake clock is set to the arrival, a WorkClock is built on it, and the clock is then moved on to
 * the row's present moment before NextChange::after() is called. Target, auto-stop, hint,
 * midnight, state refresh and percent step compete, and each row is laid out so that one of them
 * comes first.
 */
#include "FakeClock.h"
#include "NextChange.h"
#include "WorkClock.h"

#include <QTest>
#include <QTimeZone>

#include <limits>

namespace {
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

QDateTime thursday(int hour, int minute, int second = 0)
{
    return berlin(2004, 10, 14, hour, minute, second);
}
} // namespace

// The moment a hidden window next wakes, for a day begun at the arrival.
class TestNextChange : public QObject {
    Q_OBJECT

private slots:
    void after_data();
    void after();
};

void TestNextChange::after_data()
{
    // A hint of -1.0 and an invalid refresh time mean that there is none, so such rows leave these
    // two out of the competition.
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<int>("autoStopLimit");
    QTest::addColumn<double>("noticeAt");
    QTest::addColumn<bool>("percentShown");
    QTest::addColumn<QDateTime>("stateRefresh");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime none;
    const QDateTime eight = thursday(8, 0);
    // 08:00 plus 7.5 hours is 15:30, ahead of the auto-stop at 18:01.
    QTest::newRow("before the target: its colour")
        << eight << thursday(12, 0) << "7.5" << 600 << -1.0 << false << none << thursday(15, 30);
    QTest::newRow("a second before the target")
        << eight << thursday(15, 29, 59) << "7.5" << 600 << -1.0 << false << none << thursday(15, 30);
    // The target is reached now and must not be returned again. The limit of 600 minutes ends at
    // 18:00, and the stop falls due once that minute has passed, at 18:01.
    QTest::newRow("at the target: the auto-stop after the limit's last minute")
        << eight << thursday(15, 30) << "7.5" << 600 << -1.0 << false << none << thursday(18, 1);
    QTest::newRow("after the target") << eight << thursday(16, 0) << "7.5" << 600 << -1.0 << false << none
                                      << thursday(18, 1);
    // 360 minutes after 08:00 is 14:00, before the target at 15:30.
    QTest::newRow("a hint before the target")
        << eight << thursday(12, 0) << "7.5" << 600 << 360.0 << false << none << thursday(14, 0);
    QTest::newRow("a hint after the target")
        << eight << thursday(16, 0) << "7.5" << 600 << 585.0 << false << none << thursday(17, 45);
    // 300 minutes lead to 13:00, and one minute more to 13:01, which beats the target.
    QTest::newRow("an auto-stop limit before the target")
        << eight << thursday(12, 0) << "7.5" << 300 << -1.0 << false << none << thursday(13, 1);
    QTest::newRow("a limit of 0 minutes")
        << eight << thursday(8, 0, 10) << "7.5" << 0 << -1.0 << false << none << thursday(8, 1);
    // One minute more than this limit no longer fits in an int. The expected answer is simply the
    // next midnight.
    QTest::newRow("a limit no day reaches: midnight")
        << eight << thursday(16, 0) << "7.5" << std::numeric_limits<int>::max() << -1.0 << false << none
        << berlin(2004, 10, 15, 0, 0);
    // The target would be at 03:30 and the auto-stop at 06:01, both after midnight.
    QTest::newRow("midnight, for a day that runs through it")
        << thursday(20, 0) << thursday(23, 0) << "7.5" << 600 << -1.0 << false << none << berlin(2004, 10, 15, 0, 0);
    // The present moment is already past midnight in this row and the next, so midnight cannot win
    // over the target.
    QTest::newRow("into summer time: 7.5 real hours after 22:00 show 06:30")
        << berlin(2005, 3, 26, 22, 0) << berlin(2005, 3, 27, 0, 30) << "7.5" << 600 << -1.0 << false << none
        << berlin(2005, 3, 27, 6, 30);
    QTest::newRow("into winter time: 7.5 real hours after 22:00 show 04:30")
        << berlin(2004, 10, 30, 22, 0) << berlin(2004, 10, 31, 1, 0) << "7.5" << 600 << -1.0 << false << none
        << berlin(2004, 10, 31, 4, 30);
    // The percentage is shown here, yet a day of 0 hours gives no percent step to wait for.
    QTest::newRow("a 0-hour day is green from its start: only the auto-stop")
        << eight << thursday(8, 30) << "0" << 600 << -1.0 << true << none << thursday(18, 1);
    QTest::newRow("the state's refresh") << eight << thursday(12, 0) << "7.5" << 600 << -1.0 << false << thursday(12, 5)
                                         << thursday(12, 5);
    // A refresh time in the past is moved to one second from now, so the returned moment still
    // lies ahead.
    QTest::newRow("a refresh overdue waits a second")
        << eight << thursday(12, 0) << "7.5" << 600 << -1.0 << false << thursday(11, 0) << thursday(12, 0, 1);
    // One percent of 450 minutes is 4.5 minutes. At 12:00, 240 minutes are 53.3 percent, and 54
    // percent is reached after 243 minutes, at 12:03.
    QTest::newRow("the tray's next percent")
        << eight << thursday(12, 0) << "7.5" << 600 << -1.0 << true << none << thursday(12, 3);
    // One percent of 30 minutes is 18 seconds. The next step would come at 08:10:12, but the wait
    // is stretched to a full minute.
    QTest::newRow("short percent steps wait a minute")
        << eight << thursday(8, 10) << "0.5" << 600 << -1.0 << true << none << thursday(8, 11);
}

void TestNextChange::after()
{
    QFETCH(QDateTime, arrival);
    QFETCH(QDateTime, now);
    QFETCH(QString, hours);
    QFETCH(int, autoStopLimit);
    QFETCH(double, noticeAt);
    QFETCH(bool, percentShown);
    QFETCH(QDateTime, stateRefresh);
    QFETCH(QDateTime, expected);
    // The day learns its arrival only from the clock, so the clock must stand at the arrival when
    // the WorkClock is built and may move on only afterwards. secsTo() counts real seconds, which
    // keeps the rows across a clock change right.
    FakeClock clock(arrival);
    WorkClock day(clock, hours);
    clock.advanceSeconds(arrival.secsTo(now));
    NextChange::Watched watched;
    watched.autoStopLimitMinutes = autoStopLimit;
    watched.noticeAtMinutes = noticeAt;
    watched.percentShown = percentShown;
    watched.stateRefresh = stateRefresh;
    QCOMPARE(NextChange::after(day, watched, clock.currentDateTime()), expected);
}

QTEST_GUILESS_MAIN(TestNextChange)
#include "tst_nextchange.moc"
