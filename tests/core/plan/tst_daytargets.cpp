/*
 * Checks how DayTargets turns a date into hours, minutes and a working-day flag, with the weekly
 * plan off and on. Each row goes through all three calls, so they have to agree on the same date.
 * With the plan off the expected hours are those of the hours field, with it on the weekday's own
 * target, and a holiday gives 0 either way.
 */
#include "DayTargets.h"
#include "SamplePlan.h"

#include <QTest>

class TestDayTargets : public QObject {
    Q_OBJECT

private slots:
    void targetOfADate_data();
    void targetOfADate();
};

void TestDayTargets::targetOfADate_data()
{
    QTest::addColumn<bool>("planOn");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<bool>("workingDay");

    // Plan: Monday to Thursday 8, Friday 5, Saturday 4, Sunday 0; hours field 7.5; Land Bayern.
    QTest::newRow("off: Monday") << false << QDate(2025, 3, 3) << "7.5" << true;
    QTest::newRow("off: Friday") << false << QDate(2025, 3, 7) << "7.5" << true;
    QTest::newRow("off: Saturday keeps the field, but is no working day")
        << false << QDate(2025, 3, 8) << "7.5" << false;
    QTest::newRow("off: holiday") << false << QDate(2025, 1, 6) << "0" << false;
    QTest::newRow("on: Monday") << true << QDate(2025, 3, 3) << "8" << true;
    QTest::newRow("on: Friday") << true << QDate(2025, 3, 7) << "5" << true;
    QTest::newRow("on: Saturday with a target") << true << QDate(2025, 3, 8) << "4" << true;
    QTest::newRow("on: Sunday") << true << QDate(2025, 3, 9) << "0" << false;
    QTest::newRow("on: holiday on a Monday") << true << QDate(2025, 4, 21) << "0" << false;
    // 15 August 2025 is a Friday, so without the holiday the plan would give 5.
    QTest::newRow("on: Bavarian Assumption") << true << QDate(2025, 8, 15) << "0" << false;
}

void TestDayTargets::targetOfADate()
{
    QFETCH(bool, planOn);
    QFETCH(QDate, date);
    QFETCH(QString, hours);
    QFETCH(bool, workingDay);

    const DayTargets targets(samplePlan(planOn), QStringLiteral("BY"), PublicHolidays::Options());

    QCOMPARE(targets.hours(date, QStringLiteral("7.5")), hours);
    // Worked out from the row's text: 7.5 hours must come back as 450 minutes.
    QCOMPARE(targets.minutes(date, QStringLiteral("7.5")), hours.toDouble() * 60);
    QCOMPARE(targets.isWorkingDay(date, QStringLiteral("7.5")), workingDay);
}

QTEST_GUILESS_MAIN(TestDayTargets)
#include "tst_daytargets.moc"
