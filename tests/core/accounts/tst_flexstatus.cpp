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
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("before the target")
        << "08:06:00"
        << "7.5" << QTime(12, 0)
        << "Gleitzeitkonto: +12:34 (mit heute +8:58)\nZiel erreicht um 15:36\nspätestens 18:06";
    QTest::newRow("just before the target")
        << "08:06:00"
        << "7.5" << QTime(15, 35, 59)
        << "Gleitzeitkonto: +12:34 (mit heute +12:34)\nZiel erreicht um 15:36\nspätestens 18:06";
    // The very second the target is reached, the line says since when.
    QTest::newRow("at the target")
        << "08:06:00"
        << "7.5" << QTime(15, 36, 0)
        << "Gleitzeitkonto: +12:34 (mit heute +12:34)\nZiel erreicht um 15:36 (seit 0:00)\nspätestens 18:06";
    QTest::newRow("after the target")
        << "08:06:00"
        << "7.5" << QTime(16, 1, 30)
        << "Gleitzeitkonto: +12:34 (mit heute +12:59)\nZiel erreicht um 15:36 (seit 0:25)\nspätestens 18:06";
    QTest::newRow("past midnight")
        << "20:00:00"
        << "7.5" << QTime(4, 0)
        << "Gleitzeitkonto: +12:34 (mit heute +13:04)\nZiel erreicht um 03:30 (seit 0:30)\nspätestens 06:00";
    QTest::newRow("no target") << "08:00:00"
                               << "0" << QTime(9, 0)
                               << "Gleitzeitkonto: +12:34 (mit heute +13:34)\nZiel erreicht um 08:00 (seit 1:00)\n"
                                  "spätestens 18:00";
}

void TestFlexStatus::runningDay()
{
    QFETCH(QString, arrival);
    QFETCH(QString, hours);
    QFETCH(QTime, now);
    QFETCH(QString, toolTip);

    FakeClock clock(QDateTime(QDate(2025, 3, 3), now));
    WorkClock day(clock, hours);
    day.restoreTimeOfDay(hours, arrival);
    QCOMPARE(FlexStatus::toolTip(754, &day, 600), toolTip);
}

void TestFlexStatus::summerTimeNight()
{
    // Kommt 22:00 before the clocks go back at 03:00: 7.5 hours later the wall clock reads 04:30.
    const QTimeZone berlin("Europe/Berlin");
    FakeClock clock(QDateTime(QDate(2004, 10, 31), QTime(1, 0), berlin));
    WorkClock day(clock, QStringLiteral("7.5"));
    day.resume(QStringLiteral("7.5"), QDateTime(QDate(2004, 10, 30), QTime(22, 0), berlin));
    QVERIFY(FlexStatus::toolTip(0, &day, 600).contains(QStringLiteral("Ziel erreicht um 04:30\n")));
}

void TestFlexStatus::noDayRunning()
{
    QCOMPARE(FlexStatus::toolTip(754, nullptr, 600), QStringLiteral("Gleitzeitkonto: +12:34"));
    QCOMPARE(FlexStatus::toolTip(-30, nullptr, 600), QStringLiteral("Gleitzeitkonto: -0:30"));
}

QTEST_GUILESS_MAIN(TestFlexStatus)
#include "tst_flexstatus.moc"
