/*
 * Drives a WorkClock from a FakeClock, so that arrival, target, elapsed time and overtime can be
 * checked at chosen moments. A WorkClock takes its arrival from the clock at construction, and the
 * tests then move the clock to let time pass; restore, resume and restoreTimeOfDay replace target
 * and arrival with stored values. Targets are given in hours as text and come back in minutes. The
 * static helpers formatMinutes and truncated are checked on their own, including values no int can
 * hold.
 */
#include "FakeClock.h"
#include "WorkClock.h"

#include <QTest>
#include <QTimeZone>

#include <limits>

class TestWorkClock : public QObject {
    Q_OBJECT

private slots:
    void targetFromHours_data();
    void targetFromHours();
    void elapsedAndPercent_data();
    void elapsedAndPercent();
    void restoreParsesArrival_data();
    void restoreParsesArrival();
    void formatMinutes_data();
    void formatMinutes();
    void realTimeBetweenMoments_data();
    void realTimeBetweenMoments();
    void percentWithoutTarget();
    void targetOutsideTheDayTakesTheDefault_data();
    void targetOutsideTheDayTakesTheDefault();
    void nowTextIsTwoDigitTime();
    void truncatedSaturates();
    void zoneChangeAsTheClockSeesIt();
};

void TestWorkClock::targetFromHours_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<double>("minutes");
    QTest::newRow("7.5") << "7.5" << 450.0;
    // The hours pass through a float, whose nearest value to 7.6 is slightly lower, so 456 is
    // missed by about 0.000006. QCOMPARE on doubles is tight enough to tell the two apart.
    QTest::newRow("7.6 through float") << "7.6" << 455.9999942779541;
    QTest::newRow("8.25") << "8.25" << 495.0;
    QTest::newRow("decimal comma") << "7,5" << 450.0;
    QTest::newRow("7,6 as 7.6") << "7,6" << 455.9999942779541;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestWorkClock::targetFromHours()
{
    QFETCH(QString, hours);
    QFETCH(double, minutes);
    FakeClock clock;
    WorkClock workClock(clock, hours);
    QCOMPARE(workClock.target(), minutes);
    // The clock has not moved, so a real target stands at 0 percent, while a target of 0 is
    // already met.
    QCOMPARE(workClock.percentDone(), minutes == 0 ? 100 : 0);
}

void TestWorkClock::elapsedAndPercent_data()
{
    QTest::addColumn<QTime>("arrival");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("overtime");
    // Milliseconds are dropped, so 999 of them are still no time at all.
    QTest::newRow("just arrived") << QTime(8, 0) << QTime(8, 0, 0, 999) << 0.0 << 0 << "-7:30";
    // One second leaves -449.98 minutes, cut toward zero to 449, hence -7:29 rather than -7:30.
    QTest::newRow("one second") << QTime(8, 0) << QTime(8, 0, 1) << 1.0 / 60 << 0 << "-7:29";
    QTest::newRow("61 seconds") << QTime(8, 0) << QTime(8, 1, 1) << 61.0 / 60 << 0 << "-7:28";
    // Percent is cut as well: 26999 of 27000 seconds is 99, not 100. The missing second shows as
    // -0:00.
    QTest::newRow("449:59") << QTime(8, 0) << QTime(15, 29, 59) << 26999.0 / 60 << 99 << "-0:00";
    // Overtime of exactly zero takes the minus sign; plus starts above zero, as the next row
    // shows.
    QTest::newRow("target") << QTime(8, 0) << QTime(15, 30) << 450.0 << 100 << "-0:00";
    QTest::newRow("450:59") << QTime(8, 0) << QTime(15, 30, 59) << 27059.0 / 60 << 100 << "+0:00";
    QTest::newRow("451:00") << QTime(8, 0) << QTime(15, 31) << 451.0 << 100 << "+0:01";
    // 601 / 450 is 133.55 percent, cut to 133, and 151 minutes over is +2:31.
    QTest::newRow("601 minutes exact") << QTime(8, 0) << QTime(18, 1) << 601.0 << 133 << "+2:31";
    QTest::newRow("past midnight") << QTime(23, 0) << QTime(0, 30) << 90.0 << 20 << "-6:00";
}

void TestWorkClock::elapsedAndPercent()
{
    QFETCH(QTime, arrival);
    QFETCH(QTime, now);
    QFETCH(double, elapsed);
    QFETCH(int, percent);
    QFETCH(QString, overtime);
    FakeClock clock(QDateTime(QDate(2004, 10, 14), arrival));
    WorkClock workClock(clock, QStringLiteral("7.5"));
    // A time of day earlier than the arrival means the next date: 23:00 to 00:30 ends on the 15th
    // and gives 90 minutes.
    clock.set(QDateTime(QDate(2004, 10, now < arrival ? 15 : 14), now));
    QCOMPARE(workClock.elapsedMinutes(), elapsed);
    QCOMPARE(workClock.overtimeMinutes(), elapsed - 450);
    QCOMPARE(workClock.percentDone(), percent);
    QCOMPARE(WorkClock::formatMinutes(workClock.overtimeMinutes()), overtime);
}

void TestWorkClock::restoreParsesArrival_data()
{
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QTime>("expected");
    QTest::newRow("full") << "08:00:00" << QTime(8, 0);
    QTest::newRow("one-digit hour") << "8:05:09" << QTime(8, 5, 9);
    QTest::newRow("no seconds") << "08:00" << QTime(8, 0);
    // Unreadable text gives midnight, a valid time, not an invalid QTime.
    QTest::newRow("garbage") << "xx:yy:zz" << QTime(0, 0);
    QTest::newRow("hour above 23 folds into the day") << "25:00:00" << QTime(1, 0);
    // Without a colon the 7 counts as the hour and as the second, while the minutes stay 0.
    QTest::newRow("no colon: all hours") << "7" << QTime(7, 0, 7);
    QTest::newRow("empty") << "" << QTime(0, 0);
}

void TestWorkClock::restoreParsesArrival()
{
    QFETCH(QString, arrival);
    QFETCH(QTime, expected);
    // Noon matches none of the expected arrivals, so a restore that changed nothing would show.
    // The target of 1 hour below serves the same purpose.
    FakeClock clock(QDateTime(QDate(2004, 10, 14), QTime(12, 0)));
    WorkClock workClock(clock, QStringLiteral("1"));
    workClock.restore(QStringLiteral("7.5"), arrival);
    QCOMPARE(workClock.arrival(), expected);
    QVERIFY(workClock.arrival().isValid());
    QCOMPARE(workClock.target(), 450.0);
}

void TestWorkClock::formatMinutes_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("125.7") << 125.7 << "+2:05";
    QTest::newRow("-125.7") << -125.7 << "-2:05";
    // The sign cannot come from the hours, which are 0 here and would lose it.
    QTest::newRow("-30") << -30.0 << "-0:30";
    QTest::newRow("59.9") << 59.9 << "+0:59";
    QTest::newRow("600") << 600.0 << "+10:00";
    QTest::newRow("0.5") << 0.5 << "+0:00";
    QTest::newRow("zero") << 0.0 << "-0:00";
    QTest::newRow("-0.5") << -0.5 << "-0:00";
    QTest::newRow("-59.5") << -59.5 << "-0:59";
    QTest::newRow("-60") << -60.0 << "-1:00";
    QTest::newRow("60") << 60.0 << "+1:00";
    QTest::newRow("1600") << 1600.0 << "+26:40";
    // NaN is not above zero, so it takes the minus sign, and it truncates to 0.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "-0:00";
    // 2147483647 minutes, the largest int, hold 35791394 whole hours; the 7 minutes left over do
    // not show.
    QTest::newRow("+inf saturates") << std::numeric_limits<double>::infinity() << "+35791394:00";
    QTest::newRow("-inf saturates") << -std::numeric_limits<double>::infinity() << "-35791394:00";
    QTest::newRow("1e30 saturates") << 1e30 << "+35791394:00";
}

void TestWorkClock::formatMinutes()
{
    QFETCH(double, minutes);
    QFETCH(QString, text);
    QCOMPARE(WorkClock::formatMinutes(minutes), text);
}

void TestWorkClock::realTimeBetweenMoments_data()
{
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<double>("elapsed");
    const QTimeZone berlin("Europe/Berlin");
    // The wall clock shows 8 hours, but the hour from 2 to 3 is passed twice, so 9 hours or 540
    // minutes are real. The spring night below loses an hour and has 420.
    QTest::newRow("night into winter time") << QDateTime(QDate(2004, 10, 30), QTime(22, 0), berlin)
                                            << QDateTime(QDate(2004, 10, 31), QTime(6, 0), berlin) << 540.0;
    QTest::newRow("night into summer time") << QDateTime(QDate(2005, 3, 26), QTime(22, 0), berlin)
                                            << QDateTime(QDate(2005, 3, 27), QTime(6, 0), berlin) << 420.0;
    QTest::newRow("two days") << QDateTime(QDate(2004, 10, 13), QTime(8, 0), berlin)
                              << QDateTime(QDate(2004, 10, 15), QTime(8, 0), berlin) << 2880.0;
    // A moment before the arrival counts as 0, never as negative time.
    QTest::newRow("end before the arrival") << QDateTime(QDate(2004, 10, 14), QTime(8, 0), berlin)
                                            << QDateTime(QDate(2004, 10, 14), QTime(7, 0), berlin) << 0.0;
}

void TestWorkClock::realTimeBetweenMoments()
{
    QFETCH(QDateTime, arrival);
    QFETCH(QDateTime, end);
    QFETCH(double, elapsed);
    FakeClock clock(arrival);
    WorkClock started(clock, QStringLiteral("7.5"));
    // The clock still stands at the arrival here, so the result must come from the end passed in.
    QCOMPARE(started.stintMinutesUntil(end), elapsed);
    clock.set(end);
    QCOMPARE(started.elapsedMinutes(), elapsed);

    // Resumed from the stored moment, and after the arrival text was saved again unchanged.
    WorkClock resumed(clock, QStringLiteral("1"));
    // The same instant with a bare UTC offset instead of a zone. The restore that follows brings
    // an unchanged time of day and must keep the date: otherwise the two-day row would lose its
    // 2880 minutes.
    resumed.resume(QStringLiteral("7.5"), arrival.toOffsetFromUtc(arrival.offsetFromUtc()));
    resumed.restore(QStringLiteral("7.5"), arrival.time().toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(resumed.overtimeMinutes(), elapsed - 450);

    // Without the date the day is measured on the wall clock, as older files always were.
    WorkClock wallClock(clock, QStringLiteral("7.5"));
    wallClock.restoreTimeOfDay(QStringLiteral("7.5"), arrival.time().toString(QStringLiteral("HH:mm:ss")));
    QVERIFY(!wallClock.arrivalMoment().isValid());
    qint64 wallSeconds = arrival.time().secsTo(end.time());
    // 22:00 to 06:00 is -57600 seconds, plus a day 28800, or 480 minutes whatever the clock
    // change. An end an hour before the arrival gives 23 hours here, not 0.
    if (wallSeconds < 0)
        wallSeconds += 86400;
    QCOMPARE(wallClock.elapsedMinutes(), double(wallSeconds) / 60);
}

void TestWorkClock::percentWithoutTarget()
{
    FakeClock clock;
    WorkClock workClock(clock, QStringLiteral("0"));
    clock.advanceSeconds(3600);
    QCOMPARE(workClock.percentDone(), 100);
}

void TestWorkClock::targetOutsideTheDayTakesTheDefault_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<double>("target");
    QTest::newRow("1e308") << "1e308" << 450.0;
    QTest::newRow("1e30") << "1e30" << 450.0;
    QTest::newRow("nan") << "nan" << 450.0;
    QTest::newRow("inf") << "inf" << 450.0;
    QTest::newRow("-5") << "-5" << 450.0;
    QTest::newRow("25") << "25" << 450.0;
    // The upper bound is included: 24 hours are kept, 25 fall back to 7.5.
    QTest::newRow("24 is a day") << "24" << 1440.0;
    QTest::newRow("decimal comma") << "7,6" << double(7.6f) * 60;
    // Text that is no number gives 0, not the default; the default is for numbers outside the
    // range.
    QTest::newRow("no number counts 0") << "x" << 0.0;
}

void TestWorkClock::targetOutsideTheDayTakesTheDefault()
{
    QFETCH(QString, hours);
    QFETCH(double, target);
    FakeClock clock;
    WorkClock workClock(clock, hours);
    QCOMPARE(workClock.target(), target);
    clock.advanceSeconds(3600);
    // The record's overtime stays within a day's reach.
    QCOMPARE(WorkClock::formatMinutes(workClock.overtimeMinutes()), WorkClock::formatMinutes(60 - target));
}

void TestWorkClock::nowTextIsTwoDigitTime()
{
    FakeClock clock(QDateTime(QDate(2004, 10, 14), QTime(8, 5, 9, 700)));
    QCOMPARE(WorkClock(clock, QStringLiteral("7.5")).nowText(), QStringLiteral("08:05:09"));
}

void TestWorkClock::truncatedSaturates()
{
    // Cutting goes toward zero on both sides. The bounds below matter because a plain cast of a
    // double outside int's range, or of NaN, is undefined in C++.
    QCOMPARE(WorkClock::truncated(99.99), 99);
    QCOMPARE(WorkClock::truncated(-99.99), -99);
    QCOMPARE(WorkClock::truncated(1e30), std::numeric_limits<int>::max());
    QCOMPARE(WorkClock::truncated(-1e30), std::numeric_limits<int>::min());
    QCOMPARE(WorkClock::truncated(std::numeric_limits<double>::quiet_NaN()), 0);
}

// A change of zone shows in the come time the record writes; a local zone that Qt cannot name
// (TZ given as a file) is no change, and the come time stays the one stored.
void TestWorkClock::zoneChangeAsTheClockSeesIt()
{
    const QDateTime berlin(QDate(2004, 10, 14), QTime(8, 0), QTimeZone("Europe/Berlin"));
    FakeClock clock(berlin);
    WorkClock day(clock, QStringLiteral("7.5"));
    const QDateTime london(QDate(2004, 10, 14), QTime(12, 0), QTimeZone("Europe/London"));
    clock.set(london);
    QVERIFY(day.zoneChanged());
    // 08:00 in Berlin is 06:00 UTC, and London, also on summer time, reads that as 07:00.
    QCOMPARE(day.comeTextAt(london, QStringLiteral("08:00:00")), QStringLiteral("07:00:00"));

    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", ":/usr/share/zoneinfo/Europe/Berlin");
    // This QDateTime has no zone of its own and follows TZ, so it must be built after TZ is set.
    clock.set(QDateTime(QDate(2004, 10, 14), QTime(8, 0)));
    WorkClock local(clock, QStringLiteral("7.5"));
    const QDateTime end(QDate(2004, 10, 14), QTime(12, 0));
    clock.set(end);
    // Results are kept and checked after TZ is put back: a failing QVERIFY returns at once and
    // would leave the changed zone to whatever runs next.
    const bool changed = local.zoneChanged();
    const QString come = local.comeTextAt(end, QStringLiteral("08:00:00"));
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    QVERIFY(!changed);
    QCOMPARE(come, QStringLiteral("08:00:00"));
}

// A QCoreApplication is enough, as nothing here needs a display. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWorkClock)
#include "tst_workclock.moc"
