#include "AbsenceDays.h"
#include "DayTargets.h"
#include "SamplePlan.h"

#include <QTest>

class TestAbsenceDays : public QObject {
    Q_OBJECT

private slots:
    void recordsOfARange_data();
    void recordsOfARange();
    void halfDays_data();
    void halfDays();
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
    QTest::newRow("holiday skipped") << false << QDate(2025, 4, 17) << QDate(2025, 4, 22) << "Urlaub"
                                     << QStringList{"2025-04-17|||+0:00|Urlaub", "2025-04-22|||+0:00|Urlaub"};
    QTest::newRow("Gleittag takes the hours field")
        << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag" << QStringList{"2025-03-03|||-7:30|Gleittag"};
    QTest::newRow("Gleittag takes the plan")
        << true << QDate(2025, 3, 7) << QDate(2025, 3, 8) << "Gleittag"
        << QStringList{"2025-03-07|||-5:00|Gleittag", "2025-03-08|||-4:00|Gleittag"};
    QTest::newRow("plan: Sunday off") << true << QDate(2025, 3, 9) << QDate(2025, 3, 9) << "Dienstreise"
                                      << QStringList{};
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
    for (const DayRecord& record : AbsenceDays::records(from, to, kind, targets, QStringLiteral("7.5")))
        found << QStringList{record.date.toString(Qt::ISODate), record.comeTime, record.goTime, record.overtime,
                             record.job}
                     .join(QLatin1Char('|'));
    QCOMPARE(found, records);
}

void TestAbsenceDays::halfDays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("dayRecorded");
    QTest::addColumn<QString>("record");

    // Hours field 7.5: half a day is 3:45. Alone, the record owes the day; beside the day's stint,
    // which owes it already, it adds its credit only: either way the day sums to worked + credit - 7:30.
    QTest::newRow("Urlaub alone") << "Urlaub" << false << "2025-03-03|||-3:45|Urlaub (halber Tag)";
    QTest::newRow("Urlaub beside a stint") << "Urlaub" << true << "2025-03-03|||+3:45|Urlaub (halber Tag)";
    QTest::newRow("Gleittag alone") << "Gleittag" << false << "2025-03-03|||-7:30|Gleittag (halber Tag)";
    QTest::newRow("Gleittag beside a stint") << "Gleittag" << true << "2025-03-03|||+0:00|Gleittag (halber Tag)";
    QTest::newRow("Krank has no half day") << "Krank" << false << "2025-03-03|||+0:00|Krank";
}

void TestAbsenceDays::halfDays()
{
    QFETCH(QString, kind);
    QFETCH(bool, dayRecorded);
    QFETCH(QString, record);

    const DayTargets targets(samplePlan(false), QStringLiteral("NW"), PublicHolidays::Options());
    const QDate day(2025, 3, 3);
    const QSet<qint64> recorded = dayRecorded ? QSet<qint64>{day.toJulianDay()} : QSet<qint64>{};
    const QList<DayRecord> records =
        AbsenceDays::records(day, day, kind, targets, QStringLiteral("7.5"), true, recorded);
    QCOMPARE(records.size(), 1);
    const DayRecord& found = records.first();
    QCOMPARE(QStringList({found.date.toString(Qt::ISODate), found.comeTime, found.goTime, found.overtime, found.job})
                 .join(QLatin1Char('|')),
             record);
}

QTEST_GUILESS_MAIN(TestAbsenceDays)
#include "tst_absencedays.moc"
