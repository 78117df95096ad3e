/*
 * Checks the tool tip that shows the flexitime balance and, while a day is running, what today
 * adds to it, when the target is reached and the latest time to leave. Each row sets a fake clock,
 * restores a day from its arrival time and compares the whole text. The clock has to stand at the
 * wanted time before the day is restored, because the arrival is only a time of day. Two further
 * tests cover a night with a clock change and the text without a running day.
 */
#include "FakeClock.h"
#include "FlexStatus.h"
#include "WorkClock.h"

#include <QTest>
#include <QTimeZone>

class TestFlexStatus : public QObject {
    Q_OBJECT

private slots:
    void runningDay_data();
    void runningDay();
    void summerTimeNight();
    void noDayRunning();
};

void TestFlexStatus::runningDay_data()
{
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QTime>("now");
    // The law's breaks taken off; half a day of leave recorded before the stint.
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<bool>("halfLeave");
    QTest::addColumn<QString>("toolTip");

    // Worked 3:54 of 7:30, so today stands at -216 minutes: 754 - 216 = 538, shown as +8:58. The
    // latest time is the arrival plus 600 minutes.
    QTest::newRow("before the target")
        << "08:06:00"
        << "7.5" << QTime(12, 0) << false << false
        << "Gleitzeitkonto: +12:34 (mit heute +8:58)\nZiel erreicht um 15:36\nspätestens 18:06";
    // One second is missing, but less than a full minute does not lower the balance to +12:33.
    QTest::newRow("just before the target")
        << "08:06:00"
        << "7.5" << QTime(15, 35, 59) << false << false
        << "Gleitzeitkonto: +12:34 (mit heute +12:34)\nZiel erreicht um 15:36\nspätestens 18:06";
    // The very second the target is reached, the line says since when.
    QTest::newRow("at the target")
        << "08:06:00"
        << "7.5" << QTime(15, 36, 0) << false << false
        << "Gleitzeitkonto: +12:34 (mit heute +12:34)\nZiel erreicht um 15:36 (seit 0:00)\nspätestens 18:06";
    // 25 and a half minutes over the target count as 25: 754 + 25 = 779, which is +12:59.
    QTest::newRow("after the target")
        << "08:06:00"
        << "7.5" << QTime(16, 1, 30) << false << false
        << "Gleitzeitkonto: +12:34 (mit heute +12:59)\nZiel erreicht um 15:36 (seit 0:25)\nspätestens 18:06";
    // The arrival is later than the clock's time of day, so it belongs to the day before: eight
    // hours have passed, 30 minutes more than the target.
    QTest::newRow("past midnight")
        << "20:00:00"
        << "7.5" << QTime(4, 0) << false << false
        << "Gleitzeitkonto: +12:34 (mit heute +13:04)\nZiel erreicht um 03:30 (seit 0:30)\nspätestens 06:00";
    // A target of 0 is reached on arrival, and the whole hour since then counts as extra.
    QTest::newRow("no target") << "08:00:00"
                               << "0" << QTime(9, 0) << false << false
                               << "Gleitzeitkonto: +12:34 (mit heute +13:34)\nZiel erreicht um 08:00 (seit 1:00)\n"
                                  "spätestens 18:00";
    // 8.4 h are 503.99997 minutes: reached at the second the clock turns, 8:24 after the arrival.
    QTest::newRow("8.4 h") << "08:00:00"
                           << "8.4" << QTime(12, 0) << false << false
                           << "Gleitzeitkonto: +12:34 (mit heute +8:11)\nZiel erreicht um 16:24\nspätestens 18:00";
    // After four hours no break is due yet, so today's balance matches the row above: 240 -
    // 503.99997 is cut to -263, and 754 - 263 = 491. The target time does include the half hour,
    // as 8.4 hours exceed six: 8:00 + 8:24 + 0:30 = 16:54.
    QTest::newRow("8.4 h, breaks")
        << "08:00:00"
        << "8.4" << QTime(12, 0) << true << false
        << "Gleitzeitkonto: +12:34 (mit heute +8:11)\nZiel erreicht um 16:54\nspätestens 18:00";
    // The law's breaks: none up to six hours of work, half an hour up to nine.
    QTest::newRow("breaks, 6 h need none")
        << "08:00:00"
        << "6" << QTime(9, 0) << true << false
        << "Gleitzeitkonto: +12:34 (mit heute +7:34)\nZiel erreicht um 14:00\nspätestens 18:00";
    QTest::newRow("breaks, 9 h need half an hour")
        << "08:00:00"
        << "9" << QTime(9, 0) << true << false
        << "Gleitzeitkonto: +12:34 (mit heute +4:34)\nZiel erreicht um 17:30\nspätestens 18:00";
    // 9:30 hours present less the half hour are exactly the target, so today adds nothing. The
    // line about the break appears only once one has been deducted.
    QTest::newRow("breaks, 9 h reached")
        << "08:00:00"
        << "9" << QTime(17, 30) << true << false
        << "Gleitzeitkonto: +12:34 (mit heute +12:34)\ngesetzliche Pause abgezogen: 0:30\n"
           "Ziel erreicht um 17:30 (seit 0:00)\nspätestens 18:00";
    // Half of 9 h is left to work: four and a half hours need no break.
    QTest::newRow("breaks, half a day of leave")
        << "08:00:00"
        << "9" << QTime(10, 0) << true << true
        << "Gleitzeitkonto: +12:34 (mit heute +14:34)\nheute bereits 0:00\nZiel erreicht um 12:30\nspätestens 18:00";
    // The 754 minutes already hold the -4:30 of the half day's record, so all five hours since
    // 08:00 count on top: 754 + 300 = 1054, which is +17:34. The target is reached after the
    // remaining 4:30.
    QTest::newRow("breaks, half a day of leave, reached")
        << "08:00:00"
        << "9" << QTime(13, 0) << true << true
        << "Gleitzeitkonto: +12:34 (mit heute +17:34)\nheute bereits 0:00\nZiel erreicht um 12:30 (seit 0:30)\n"
           "spätestens 18:00";
}

void TestFlexStatus::runningDay()
{
    QFETCH(QString, arrival);
    QFETCH(QString, hours);
    QFETCH(QTime, now);
    QFETCH(bool, breaks);
    QFETCH(bool, halfLeave);
    QFETCH(QString, toolTip);

    FakeClock clock(QDateTime(QDate(2025, 3, 3), now));
    WorkClock day(clock, hours);
    // Stands for what was recorded today before this stint; without leave it carries just the
    // break rule.
    WorkDay earlier(breaks);
    if (halfLeave)
        earlier.addCredit(0.5);
    // The half day's record owed the rest of the target.
    day.setEarlier(earlier, halfLeave ? -qint64(day.target() / 2) : 0);
    day.restoreTimeOfDay(hours, arrival);
    // 754 is the account's balance of +12:34 and 600 the longest day, ten hours, both in minutes.
    QCOMPARE(FlexStatus::toolTip(754, &day, 600), toolTip);
}

void TestFlexStatus::summerTimeNight()
{
    // Kommt 22:00 before the clocks go back at 03:00: 7.5 hours later the wall clock reads 04:30.
    const QTimeZone berlin("Europe/Berlin");
    FakeClock clock(QDateTime(QDate(2004, 10, 31), QTime(1, 0), berlin));
    WorkClock day(clock, QStringLiteral("7.5"));
    // Given as a full date and time with its zone: 22:00 plus 7:30 would be 05:30 in summer time,
    // and the hour gained makes it 04:30.
    day.resume(QStringLiteral("7.5"), QDateTime(QDate(2004, 10, 30), QTime(22, 0), berlin));
    QVERIFY(FlexStatus::toolTip(0, &day, 600).contains(QStringLiteral("Ziel erreicht um 04:30\n")));
}

void TestFlexStatus::noDayRunning()
{
    // A null day is allowed and leaves just the balance, without the part about today.
    QCOMPARE(FlexStatus::toolTip(754, nullptr, 600), QStringLiteral("Gleitzeitkonto: +12:34"));
    QCOMPARE(FlexStatus::toolTip(-30, nullptr, 600), QStringLiteral("Gleitzeitkonto: -0:30"));
}

QTEST_GUILESS_MAIN(TestFlexStatus)
#include "tst_flexstatus.moc"
