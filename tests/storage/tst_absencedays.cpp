/*
 * Checks which day records AbsenceDays::records makes for a range of dates and a kind of absence.
 * Each data row names the range, the kind and whether the weekly plan is on; the test builds
 * DayTargets from these, flattens the returned records to text and compares the whole list. Order,
 * number and content of the records are therefore all checked at once.
 */
#include "AbsenceDays.h"
#include "DayTargets.h"
#include "SamplePlan.h"

#include <QTest>

class TestAbsenceDays : public QObject {
    Q_OBJECT

private slots:
    void recordsOfARange_data();
    void recordsOfARange();
};

void TestAbsenceDays::recordsOfARange_data()
{
    QTest::addColumn<bool>("planOn");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("records");

    // Plan: Monday to Thursday 8, Friday 5, Saturday 4, Sunday 0; hours field 7.5; Land Nordrhein-Westfalen.
    QTest::newRow("one day") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Urlaub"
                             << QStringList{"2025-03-03|||+0:00|Urlaub"};
    QTest::newRow("weekend skipped") << false << QDate(2025, 3, 7) << QDate(2025, 3, 10) << "Krank"
                                     << QStringList{"2025-03-07|||+0:00|Krank", "2025-03-10|||+0:00|Krank"};
    // Thursday to Tuesday over Easter 2025: Good Friday, the weekend and Easter Monday drop out,
    // so six calendar days leave two records.
    QTest::newRow("holiday skipped") << false << QDate(2025, 4, 17) << QDate(2025, 4, 22) << "Urlaub"
                                     << QStringList{"2025-04-17|||+0:00|Urlaub", "2025-04-22|||+0:00|Urlaub"};
    // Without the plan a Gleittag costs the hours field passed as text: 7.5 hours become -7:30,
    // while the other kinds book +0:00.
    QTest::newRow("Gleittag takes the hours field")
        << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag" << QStringList{"2025-03-03|||-7:30|Gleittag"};
    // With the plan on, each weekday has its own target: Friday costs 5 hours and Saturday 4, and
    // the 7.5 is not used. Saturday counts here because its target is above zero.
    QTest::newRow("Gleittag takes the plan")
        << true << QDate(2025, 3, 7) << QDate(2025, 3, 8) << "Gleittag"
        << QStringList{"2025-03-07|||-5:00|Gleittag", "2025-03-08|||-4:00|Gleittag"};
    QTest::newRow("plan: Sunday off") << true << QDate(2025, 3, 9) << QDate(2025, 3, 9) << "Dienstreise"
                                      << QStringList{};
    // A range whose end lies before its start gives an empty list.
    QTest::newRow("reversed range") << false << QDate(2025, 3, 5) << QDate(2025, 3, 3) << "Urlaub" << QStringList{};
}

void TestAbsenceDays::recordsOfARange()
{
    QFETCH(bool, planOn);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, kind);
    QFETCH(QStringList, records);

    const DayTargets targets(samplePlan(planOn), QStringLiteral("NW"), PublicHolidays::Options());
    QStringList found;
    // Come and go times are empty for an absence, which is why the expected texts hold three bars
    // in a row after the date.
    for (const DayRecord& record : AbsenceDays::records(from, to, kind, targets, QStringLiteral("7.5")))
        found << QStringList{record.date.toString(Qt::ISODate), record.comeTime, record.goTime, record.overtime,
                             record.job}
                     .join(QLatin1Char('|'));
    QCOMPARE(found, records);
}

QTEST_GUILESS_MAIN(TestAbsenceDays)
#include "tst_absencedays.moc"
