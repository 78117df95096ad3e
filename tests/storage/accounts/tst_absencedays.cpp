/*
 * Checks which records an absence produces over a range of days and how much overtime each one
 * carries. Both tests are table-driven: a row supplies the absence and the expected text, and the
 * test builds the day targets, asks for the records and joins their fields with "|" for
 * comparison. The first table covers which days get a record and where the target comes from, the
 * second how the overtime shifts when the day already has a stint.
 */
#include "AbsenceDays.h"
#include "DayTargets.h"
#include "SamplePlan.h"

#include <QTimeZone>

#include <QTest>

class TestAbsenceDays : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: the slot ending in _data runs first, and the
    // test then runs once per row. Renaming one of a pair means renaming both.
    void recordsOfARange_data();
    void recordsOfARange();
    void besideTheDaysRecords_data();
    void besideTheDaysRecords();
};

void TestAbsenceDays::recordsOfARange_data()
{
    QTest::addColumn<bool>("planOn");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("dayHours");

    // Plan: Monday to Thursday 8, Friday 5, Saturday 4, Sunday 0; hours field 7.5; Land Nordrhein-Westfalen.
    QTest::newRow("one day") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Urlaub"
                             << QStringList{"2025-03-03|||+0:00|Urlaub"} << QStringLiteral("7.5");
    // 7 March 2025 is a Friday and the 10th a Monday. With the plan off, Saturday and Sunday get
    // no record at all, not one with zero overtime.
    QTest::newRow("weekend skipped") << false << QDate(2025, 3, 7) << QDate(2025, 3, 10) << "Krank"
                                     << QStringList{"2025-03-07|||+0:00|Krank", "2025-03-10|||+0:00|Krank"} << QStringLiteral("7.5");
    // Good Friday is 18 April and Easter Monday the 21st, with the weekend between them, so of six
    // days only Thursday and Tuesday remain.
    QTest::newRow("holiday skipped") << false << QDate(2025, 4, 17) << QDate(2025, 4, 22) << "Urlaub"
                                     << QStringList{"2025-04-17|||+0:00|Urlaub", "2025-04-22|||+0:00|Urlaub"} << QStringLiteral("7.5");
    QTest::newRow("Gleittag takes the hours field")
        << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag" << QStringList{"2025-03-03|||-7:30|Gleittag"} << QStringLiteral("7.5");
    // Friday owes 5 hours and Saturday 4 by the plan, so the 7.5 of the hours field plays no part,
    // and a Saturday with planned hours counts as a working day.
    QTest::newRow("Gleittag takes the plan")
        << true << QDate(2025, 3, 7) << QDate(2025, 3, 8) << "Gleittag"
        << QStringList{"2025-03-07|||-5:00|Gleittag", "2025-03-08|||-4:00|Gleittag"} << QStringLiteral("7.5");
    QTest::newRow("plan: Sunday off") << true << QDate(2025, 3, 9) << QDate(2025, 3, 9) << "Dienstreise"
                                      << QStringList{} << QStringLiteral("7.5");
    // A decimal target that single precision cannot hold charges its whole minutes, as the day shows it.
    QTest::newRow("Gleittag at 8.4 hours") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag"
                                           << QStringList{"2025-03-03|||-8:24|Gleittag"} << QStringLiteral("8.4");
    QTest::newRow("Gleittag at 7.6 hours") << false << QDate(2025, 3, 3) << QDate(2025, 3, 3) << "Gleittag"
                                           << QStringList{"2025-03-03|||-7:36|Gleittag"} << QStringLiteral("7.6");
    QTest::newRow("reversed range") << false << QDate(2025, 3, 5) << QDate(2025, 3, 3) << "Urlaub" << QStringList{} << QStringLiteral("7.5");
}

void TestAbsenceDays::recordsOfARange()
{
    QFETCH(bool, planOn);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, kind);
    QFETCH(QStringList, records);
    QFETCH(QString, dayHours);

    // The Land decides which public holidays drop out of the range; the Easter row depends on it.
    const DayTargets targets(samplePlan(planOn), QStringLiteral("NW"), PublicHolidays::Options());
    QStringList found;
    for (const DayRecord& record : AbsenceDays::records(from, to, kind, targets, dayHours))
        found << QStringList{record.date.toString(Qt::ISODate), record.comeTime, record.goTime, record.overtime,
                             record.job}
                     .join(QLatin1Char('|'));
    QCOMPARE(found, records);
}

void TestAbsenceDays::besideTheDaysRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("halfDay");
    QTest::addColumn<bool>("dayRecorded");
    QTest::addColumn<QString>("record");

    // Hours field 7.5, and beside the day's stint of 08:00-10:00 (-5:30): alone, the record owes
    // the day's target; beside it, it adds what its credit changes, so that the day sums to
    // 2:00 + credit - 7:30 either way (Krank +2:00, Gleittag -5:30, half a day of leave -1:45).
    QTest::newRow("Urlaub alone") << "Urlaub" << false << false << "2025-03-03|||+0:00|Urlaub";
    QTest::newRow("Urlaub beside a stint") << "Urlaub" << false << true << "2025-03-03|||+7:30|Urlaub";
    QTest::newRow("Krank alone") << "Krank" << false << false << "2025-03-03|||+0:00|Krank";
    QTest::newRow("Krank beside a stint") << "Krank" << false << true << "2025-03-03|||+7:30|Krank";
    QTest::newRow("Gleittag alone") << "Gleittag" << false << false << "2025-03-03|||-7:30|Gleittag";
    QTest::newRow("Gleittag beside a stint") << "Gleittag" << false << true << "2025-03-03|||+0:00|Gleittag";
    // Half a day credits 3:45. Alone, the record also bears the target: 3:45 - 7:30 = -3:45.
    // Beside the stint, whose -5:30 already contains the target, only the credit of +3:45 is left.
    QTest::newRow("half Urlaub alone") << "Urlaub" << true << false << "2025-03-03|||-3:45|Urlaub (halber Tag)";
    QTest::newRow("half Urlaub beside a stint") << "Urlaub" << true << true << "2025-03-03|||+3:45|Urlaub (halber Tag)";
    // Gleittag credits nothing, so halving it changes the job text but not the overtime.
    QTest::newRow("half Gleittag alone") << "Gleittag" << true << false << "2025-03-03|||-7:30|Gleittag (halber Tag)";
    QTest::newRow("half Gleittag beside a stint")
        << "Gleittag" << true << true << "2025-03-03|||+0:00|Gleittag (halber Tag)";
    // The half-day flag is ignored for this kind: full credit, and no addition to the job text.
    QTest::newRow("Krank has no half day") << "Krank" << true << false << "2025-03-03|||+0:00|Krank";
}

void TestAbsenceDays::besideTheDaysRecords()
{
    QFETCH(QString, kind);
    QFETCH(bool, halfDay);
    QFETCH(bool, dayRecorded);
    QFETCH(QString, record);

    const DayTargets targets(samplePlan(false), QStringLiteral("NW"), PublicHolidays::Options());
    const QDate day(2025, 3, 3);
    // Keyed by Julian day number. Left empty, it means the day has no records yet, and the absence
    // must bear the whole target itself.
    QHash<qint64, RecordedDay> recorded;
    if (dayRecorded) {
        RecordedDay stint;
        // Two hours worked against a target of 7:30 give the -5:30 passed in; the expected values
        // hold only while these figures agree.
        stint.add(DayRule().entry(u"03.03.2025 (Mo)", u"08:00:00", u"10:00:00", u"-5:30"), u"Arbeit",
                  QTimeZone("Europe/Berlin"));
        recorded.insert(day.toJulianDay(), stint);
    }
    const QList<DayRecord> records =
        AbsenceDays::records(day, day, kind, targets, QStringLiteral("7.5"), halfDay, recorded);
    // A failed QCOMPARE leaves the test function, so first() is not reached with an empty list.
    QCOMPARE(records.size(), 1);
    const DayRecord& found = records.first();
    QCOMPARE(QStringList({found.date.toString(Qt::ISODate), found.comeTime, found.goTime, found.overtime, found.job})
                 .join(QLatin1Char('|')),
             record);
}

QTEST_GUILESS_MAIN(TestAbsenceDays)
#include "tst_absencedays.moc"
