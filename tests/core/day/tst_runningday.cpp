/*
 * The tests cover a day that was begun and not yet closed: whether to resume it, ask about it or
 * close it at start, and how its arrival, limit and last record lead to that choice. Further
 * tables check the bounds for a leaving time and the gap that counts as sleep. Many rows lie on a
 * date change, on a clock change or right at the limit, because elapsed time is counted in real
 * time while dates and come times are read from the local wall clock.
 */
#include "RunningDay.h"

#include <QTest>
#include <QTimeZone>

namespace {
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

// Ten hours, the default auto-stop limit.
constexpr int limit = 600;
} // namespace

class TestRunningDay : public QObject {
    Q_OBJECT

private slots:
    void atStart_data();
    void atStart();
    void forgotten_data();
    void forgotten();
    void recordedBy_data();
    void recordedBy();
    void boundedGo_data();
    void boundedGo();
    void sleepGap_data();
    void sleepGap();
    void arrivalText();
    void wallClockInAnotherZone();
};

void TestRunningDay::atStart_data()
{
    using AtStart = RunningDay::AtStart;
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QString>("comeTime");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("recordDate");
    QTest::addColumn<int>("action");
    const QDateTime wednesday = berlin(2004, 10, 13, 8, 0);
    const QDateTime thursday = berlin(2004, 10, 14, 8, 30);
    QTest::newRow("no state") << QDateTime() << "08:00:00" << thursday << QDate() << int(AtStart::ResumeOnWallClock);
    // The stored arrival says 08:00 but the come time says 07:00. This mismatch is settled before
    // the question of a forgotten day, although more than 24 hours have passed.
    QTest::newRow("come time edited by hand")
        << wednesday << "07:00:00" << thursday << QDate() << int(AtStart::ResumeOnWallClock);
    QTest::newRow("forgotten") << wednesday << "08:00:00" << thursday << QDate(2004, 10, 12)
                               << int(AtStart::AskWhenLeft);
    // The same day and moment as in the row above; only the record's date, now that of the
    // arrival, turns the question into a plain close.
    QTest::newRow("recorded before a kill")
        << wednesday << "08:00:00" << thursday << QDate(2004, 10, 13) << int(AtStart::CloseRecorded);
    QTest::newRow("same day") << wednesday << "08:00:00" << berlin(2004, 10, 13, 12, 0) << QDate()
                              << int(AtStart::Resume);
}

void TestRunningDay::atStart()
{
    QFETCH(QDateTime, arrival);
    QFETCH(QString, comeTime);
    QFETCH(QDateTime, now);
    QFETCH(QDate, recordDate);
    QFETCH(int, action);
    const RunningDay day(arrival, arrival);
    // The record's come time is fixed at 08:00:00, equal to that of the Wednesday arrival, so only
    // the record's date varies between rows.
    QCOMPARE(int(day.atStart(comeTime, now, limit, recordDate, QStringLiteral("08:00:00"))), action);
}

void TestRunningDay::forgotten_data()
{
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("forgotten");
    QTest::newRow("next morning") << berlin(2004, 10, 13, 8, 0) << berlin(2004, 10, 14, 8, 30) << true;
    // 07:55 is earlier in the day than 08:00, but 1435 minutes have passed, so comparing times of
    // day alone would give the wrong result.
    QTest::newRow("next morning before the arrival time")
        << berlin(2004, 10, 13, 8, 0) << berlin(2004, 10, 14, 7, 55) << true;
    // 601 minutes are past the limit, but a day is not forgotten while its own date still lasts.
    QTest::newRow("same date after the limit") << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 14, 18, 1, 5) << false;
    QTest::newRow("night shift inside the limit") << berlin(2004, 10, 14, 22, 0) << berlin(2004, 10, 15, 2, 0) << false;
    // 600 minutes and 59 seconds count as 600 full minutes, which is still inside the limit; the
    // next row, one second later, is past it.
    QTest::newRow("night shift exactly at the limit")
        << berlin(2004, 10, 14, 22, 0) << berlin(2004, 10, 15, 8, 0, 59) << false;
    QTest::newRow("night shift one minute past the limit")
        << berlin(2004, 10, 14, 22, 0) << berlin(2004, 10, 15, 8, 1) << true;
    // 22:00 to 07:30 on the wall clock is 10.5 real hours when the clocks go back at 03:00.
    QTest::newRow("real hours across winter time")
        << berlin(2004, 10, 30, 22, 0) << berlin(2004, 10, 31, 7, 30) << true;
    // The wall clock shows 10.5 hours, but one hour was skipped: 9.5 real hours are 570 minutes,
    // inside the limit.
    QTest::newRow("real hours across summer time") << berlin(2005, 3, 26, 22, 0) << berlin(2005, 3, 27, 8, 30) << false;
    // The present lies before the arrival, so the dates differ but the elapsed time is negative.
    QTest::newRow("clock set back a day") << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 13, 8, 0) << false;
    QTest::newRow("arrival stored as UTC offset")
        << berlin(2004, 10, 13, 8, 0).toOffsetFromUtc(7200) << berlin(2004, 10, 14, 8, 30) << true;
    // 00:30 in Berlin is 22:30 UTC on the 13th. With 630 minutes gone, only a comparison of local
    // dates keeps this day from counting as forgotten.
    QTest::newRow("arrival stored in UTC, local date is the same")
        << berlin(2004, 10, 14, 0, 30).toUTC() << berlin(2004, 10, 14, 11, 0) << false;
}

void TestRunningDay::forgotten()
{
    QFETCH(QDateTime, arrival);
    QFETCH(QDateTime, now);
    QFETCH(bool, forgotten);
    QCOMPARE(RunningDay(arrival, arrival).isForgottenAt(now, limit), forgotten);
}

void TestRunningDay::recordedBy_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("comeTime");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("same day") << QDate(2004, 10, 14) << "22:00:00" << true;
    // A record may carry any date from the arrival's to the present one, here the 14th to the
    // 15th, so a night shift matches under either date. The come time must agree as well.
    QTest::newRow("after midnight") << QDate(2004, 10, 15) << "22:00:00" << true;
    QTest::newRow("earlier day") << QDate(2004, 10, 13) << "22:00:00" << false;
    QTest::newRow("later than now") << QDate(2004, 10, 16) << "22:00:00" << false;
    QTest::newRow("other come time") << QDate(2004, 10, 14) << "08:00:00" << false;
    QTest::newRow("no record") << QDate() << QString() << false;
}

void TestRunningDay::recordedBy()
{
    QFETCH(QDate, date);
    QFETCH(QString, comeTime);
    QFETCH(bool, recorded);
    const RunningDay day(berlin(2004, 10, 14, 22, 0), berlin(2004, 10, 14, 22, 0));
    QCOMPARE(day.isRecordedBy(date, comeTime, berlin(2004, 10, 15, 6, 0)), recorded);
}

void TestRunningDay::boundedGo_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QDateTime>("go");
    QTest::newRow("inside") << berlin(2004, 10, 13, 16, 45, 10) << berlin(2004, 10, 13, 16, 45, 10);
    // 08:00 plus 600 minutes is 18:00, so a leaving time of 19:00 is cut back to that.
    QTest::newRow("after the limit") << berlin(2004, 10, 13, 19, 0) << berlin(2004, 10, 13, 18, 0);
    QTest::newRow("before the arrival") << berlin(2004, 10, 13, 7, 0) << berlin(2004, 10, 13, 8, 0);
    // An invalid moment falls back to the arrival, which gives a day of no length and not an
    // invalid time.
    QTest::newRow("unknown") << QDateTime() << berlin(2004, 10, 13, 8, 0);
}

void TestRunningDay::boundedGo()
{
    QFETCH(QDateTime, moment);
    QFETCH(QDateTime, go);
    const RunningDay day(berlin(2004, 10, 13, 8, 0), moment);
    QCOMPARE(day.boundedGo(moment, limit), go);
    // The upper bound depends on the arrival and the limit alone, so it is the same for every row.
    QCOMPARE(day.latestGo(limit), berlin(2004, 10, 13, 18, 0));
}

void TestRunningDay::sleepGap_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("gap");
    QTest::newRow("one tick") << qint64(1) << false;
    // Exactly ten minutes is not yet a gap; it takes more than that.
    QTest::newRow("ten minutes") << qint64(600) << false;
    QTest::newRow("ten minutes and a second") << qint64(601) << true;
    QTest::newRow("the clocks go back during the tick") << qint64(2) << false;
    QTest::newRow("a night") << qint64(12 * 3600) << true;
    // A negative span, from a clock set back, is not taken for sleep.
    QTest::newRow("clock set back") << qint64(-3600) << false;
}

void TestRunningDay::sleepGap()
{
    QFETCH(qint64, seconds);
    QFETCH(bool, gap);
    // Across the change to winter time: real seconds, not the wall clock's hour back.
    const QDateTime tick = berlin(2004, 10, 31, 2, 55);
    // addSecs() and msecsTo() both work on real time, so the row's seconds arrive unchanged, as
    // milliseconds, although 02:55 occurs twice that night.
    QCOMPARE(RunningDay::isSleepGap(tick.msecsTo(tick.addSecs(seconds))), gap);
}

void TestRunningDay::arrivalText()
{
    // The wall clock of the arrival, also when it is read back with its offset in another zone's season.
    QCOMPARE(RunningDay(berlin(2004, 10, 14, 8, 5, 9), {}).arrivalText(), QStringLiteral("08:05:09"));
    // The offset of two hours is the one in force on that evening, before the clocks go back the
    // next morning.
    QCOMPARE(RunningDay(berlin(2004, 10, 30, 22, 0).toOffsetFromUtc(7200), {}).arrivalText(),
             QStringLiteral("22:00:00"));
}

void TestRunningDay::wallClockInAnotherZone()
{
    const QDateTime reference = berlin(2004, 10, 31, 12, 0);
    const QDateTime utc(QDate(2004, 10, 30), QTime(20, 0), Qt::UTC);
    // The reference is already in winter time, one hour ahead of UTC, but the result uses the
    // offset valid at the converted moment: 20:00 UTC plus two hours is 22:00. Copying the
    // reference's offset would give 21:00.
    QCOMPARE(RunningDay::inZoneOf(utc, reference).time(), QTime(22, 0));
    QCOMPARE(RunningDay::atWallClock(QDate(2004, 10, 31), QTime(6, 0), reference), berlin(2004, 10, 31, 6, 0));
    const QDateTime offset = QDateTime(QDate(2004, 10, 31), QTime(12, 0), Qt::OffsetFromUTC, 3600);
    // A reference that has only a fixed offset and no zone passes that offset on, here 3600
    // seconds.
    QCOMPARE(RunningDay::atWallClock(QDate(2004, 10, 31), QTime(6, 0), offset).offsetFromUtc(), 3600);
}

QTEST_GUILESS_MAIN(TestRunningDay)
#include "tst_runningday.moc"
