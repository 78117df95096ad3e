/*
 * Checks how a log of semicolon-separated records turns into a month: lines become LogRows, a
 * DayBook assigns the records to days, and a MonthSheet lays out one row per calendar day with
 * targets, overtime and totals. The CSV export reads the finished sheet, while the chart series
 * read the book directly. Most tests build the same October 2004 sample afresh, so no state passes
 * between them, and the expected figures can be recalculated from the records that the CSV test
 * spells out. Tests for edge cases build a small log or an empty one of their own.
 */
#include "BalanceSeries.h"
#include "DayBook.h"
#include "FixedTargets.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MonthCsv.h"
#include "MonthFixture.h"
#include "MonthSheet.h"

#include <QTest>

namespace {
LogRows rowsOf(const QByteArray& log)
{
    LogRows rows;
    for (const QByteArray& line : log.split('\n')) {
        // Splitting at line ends leaves an empty piece after the last newline, and this length
        // check drops it. A date such as 01.10.2004 is 10 characters long, so a line with nothing
        // after its date is dropped as well.
        if (line.size() > 10)
            rows.appendRecord(LogRecord::split(QString::fromLatin1(line), QStringLiteral(";")));
    }
    return rows;
}

// The members depend on their order of declaration, because C++ initialises them in that order:
// the book needs the rows and the targets, and the sheet needs the book. Moving one up would hand
// an unbuilt object to the next.
struct October {
    FixedTargets targets;
    LogRows rows = rowsOf(octoberLog);
    DayBook book{rows, withHoliday(targets)};
    // The last date plays the part of today, so the result does not depend on the day the tests
    // run.
    MonthSheet sheet{book, targets, 2004, 10, QDate(2004, 10, 20)};

    // Adds the holiday while the book is being initialised, so it is in place before either the
    // book or the sheet is given the targets.
    static const DayTargets& withHoliday(FixedTargets& targets)
    {
        targets.holidays.insert(QDate(2004, 10, 4), QStringLiteral("Testfeiertag"));
        return targets;
    }
    // Days count from 1 and rows from 0, so day 14 is found at index 13. This holds because the
    // sheet has a row for each day, with or without records.
    const MonthSheet::Row& row(int day) const { return sheet.rows().at(day - 1); }
};
} // namespace

class TestMonthSheet : public QObject {
    Q_OBJECT

private slots:
    void recordFields_data();
    void recordFields();
    void oneRowPerCalendarDay();
    void severalRecordsMakeOneDay();
    void nightShiftCountsOnItsArrivalDay();
    void absenceMeetsTheTarget();
    void holidaysWeekendsAndMissingDays();
    void totalsAndBalance();
    void csvHoldsTheMonthsRecordsAsLogged();
    void chartSeriesFollowTheBalance();
};

void TestMonthSheet::recordFields_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QDate>("expectedDate");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("seconds");

    // 16:45:10 is 16 * 3600 + 45 * 60 + 10 = 60310 seconds. A time that cannot be read gives -1,
    // which keeps it apart from midnight at 0.
    QTest::newRow("day writer") << "14.10.2004 (Do)" << QDate(2004, 10, 14) << "16:45:10" << 60310;
    QTest::newRow("no weekday, short time") << "29.02.2004" << QDate(2004, 2, 29) << "08:30" << 30600;
    QTest::newRow("no such day, hour 24") << "30.02.2004" << QDate() << "24:00:00" << -1;
    QTest::newRow("signs and letters") << "1.-2.2004 x" << QDate() << "+8:00:00" << -1;
    QTest::newRow("empty") << "" << QDate() << "" << -1;
    QTest::newRow("spaces around time") << "01.01.2005 (Sa)" << QDate(2005, 1, 1) << " 07:00:00 " << 25200;
}

void TestMonthSheet::recordFields()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QTEST(DayBook::recordDate(date), "expectedDate");
    QTEST(DayBook::secondsOfDay(time), "seconds");
}

void TestMonthSheet::oneRowPerCalendarDay()
{
    const October october;
    QCOMPARE(october.sheet.rows().size(), 31);
    QCOMPARE(october.sheet.title(), QStringLiteral("Oktober 2004"));
    QCOMPARE(MonthSheet::dateText(october.row(14).date), QStringLiteral("Do 14.10.2004"));
    QCOMPARE(MonthSheet::dateText(october.row(31).date), QStringLiteral("So 31.10.2004"));

    FixedTargets targets;
    const LogRows rows;
    const DayBook empty(rows, targets);
    // 2004 is a leap year, so an empty book still gives 29 rows for February; a month number of 13
    // gives none.
    QCOMPARE(MonthSheet(empty, targets, 2004, 2, QDate(2004, 3, 1)).rows().size(), 29);
    QVERIFY(MonthSheet(empty, targets, 2004, 13, QDate(2004, 3, 1)).rows().isEmpty());
}

void TestMonthSheet::severalRecordsMakeOneDay()
{
    const October october;
    const MonthSheet::Row& first = october.row(1);
    QCOMPARE(first.entries.size(), 2);
    // Four hours before the break and four after it make 480 minutes, 30 more than the target of
    // 450. The hour between the two records does not count as presence.
    QCOMPARE(first.presentMinutes, 480);
    QCOMPARE(first.overtimeMinutes, 30);
    QCOMPARE(MonthSheet::comeText(first), QStringLiteral("08:00:00\n13:00:00"));
    QCOMPARE(MonthSheet::goText(first), QStringLiteral("12:00:00\n17:00:00"));
    QCOMPARE(MonthSheet::noteText(first), QStringLiteral("Vormittag\nNachmittag"));
    QCOMPARE(MonthSheet::durationText(first.presentMinutes), QStringLiteral("8:00"));
    QCOMPARE(MonthSheet::signedText(first.overtimeMinutes), QStringLiteral("+0:30"));
}

void TestMonthSheet::nightShiftCountsOnItsArrivalDay()
{
    const October october;
    const MonthSheet::Row& arrival = october.row(5);
    QCOMPARE(arrival.entries.size(), 1);
    // 22:00 to 06:30 is 8:30, or 510 minutes, and 60 more than the target of 450. The record bears
    // the date of the 6th, yet the whole shift counts on the 5th.
    QCOMPARE(arrival.presentMinutes, 510);
    QCOMPARE(arrival.overtimeMinutes, 60);
    QVERIFY(arrival.worked);
    // The morning it ended is a working day without a record of its own.
    QVERIFY(october.row(6).entries.isEmpty());
    QVERIFY(october.row(6).missing);

    // A shift that ends on the first of a month belongs to the last day of the one before.
    FixedTargets targets;
    const LogRows rows = rowsOf("01.11.2004 (Mo);22:00:00;06:00:00;+0:30;Nacht\n");
    const DayBook book(rows, targets);
    QCOMPARE(MonthSheet(book, targets, 2004, 10, QDate(2004, 12, 1)).rows().last().presentMinutes, 480);
    QVERIFY(MonthSheet(book, targets, 2004, 11, QDate(2004, 12, 1)).rows().first().entries.isEmpty());
}

void TestMonthSheet::absenceMeetsTheTarget()
{
    const October october;
    const MonthSheet::Row& leave = october.row(7);
    QCOMPARE(leave.entries.size(), 1);
    QVERIFY(leave.entries.first().isAbsence());
    QVERIFY(!leave.worked);
    QVERIFY(!leave.missing);
    QCOMPARE(leave.targetMinutes, 450);
    QCOMPARE(leave.overtimeMinutes, 0);
    QCOMPARE(MonthSheet::noteText(leave), QStringLiteral("Urlaub"));

    // A day off taken from the account books what its record says.
    FixedTargets targets;
    const LogRows rows = rowsOf("08.10.2004 (Fr);;;-7:30;Gleittag\n");
    const DayBook book(rows, targets);
    QCOMPARE(MonthSheet(book, targets, 2004, 10, QDate(2004, 11, 1)).totals().overtimeMinutes, -450);
}

void TestMonthSheet::holidaysWeekendsAndMissingDays()
{
    const October october;
    QCOMPARE(october.row(4).kind, MonthSheet::Kind::Holiday);
    QCOMPARE(october.row(4).targetMinutes, 0);
    QVERIFY(!october.row(4).missing);
    QCOMPARE(MonthSheet::noteText(october.row(4)), QStringLiteral("Testfeiertag"));

    QCOMPARE(october.row(9).kind, MonthSheet::Kind::Weekend);
    QCOMPARE(october.row(9).overtimeMinutes, 120);
    QCOMPARE(october.row(10).kind, MonthSheet::Kind::Weekend);
    QVERIFY(!october.row(10).missing);

    QCOMPARE(october.row(8).kind, MonthSheet::Kind::Workday);
    QVERIFY(october.row(8).missing);
    // A missing day is marked but books nothing; the balance does not drop by the 450 minutes of
    // its target.
    QCOMPARE(october.row(8).overtimeMinutes, 0);
    QCOMPARE(MonthSheet::noteText(october.row(8)), QStringLiteral("fehlt"));
    QVERIFY(october.row(19).missing);
    // Today and later are not missing yet.
    QVERIFY(!october.row(20).missing);
    QVERIFY(!october.row(29).missing);
}

void TestMonthSheet::totalsAndBalance()
{
    const October october;
    const MonthSheet::Totals& totals = october.sheet.totals();
    QCOMPARE(totals.daysWorked, 3);
    QCOMPARE(totals.presentMinutes, 480 + 510 + 120);
    // October 2004 has 21 days from Monday to Friday, and the holiday on Monday the 4th leaves 20.
    QCOMPARE(totals.targetMinutes, 20 * 450);
    QCOMPARE(totals.overtimeMinutes, 30 + 60 + 120);
    QCOMPARE(totals.broughtForward, 150);
    // The 150 minutes from before October and the month's 30 + 60 + 120 = 210 make 360, which
    // November must then bring forward.
    QCOMPARE(totals.carriedForward, 150 + 210);
    QCOMPARE(october.book.undatedCount(), 1);

    const MonthSheet november(october.book, october.targets, 2004, 11, QDate(2004, 10, 20));
    QCOMPARE(november.totals().broughtForward, 360);
    QCOMPARE(november.totals().daysWorked, 0);
}

void TestMonthSheet::csvHoldsTheMonthsRecordsAsLogged()
{
    const October october;
    // Records keep their logged date and text here: the night shift is written under the 6th
    // although its row is the 5th, and the leave keeps its "-0:00". The record from before October
    // stays out.
    QCOMPARE(MonthCsv::encode(october.sheet, QStringLiteral(";")),
             QByteArray("01.10.2004 (Fr);08:00:00;12:00:00;-3:30;Vormittag\n"
                        "01.10.2004 (Fr);13:00:00;17:00:00;+0:30;Nachmittag\n"
                        "06.10.2004 (Mi);22:00:00;06:30:00;+1:00;Nachtschicht\n"
                        "07.10.2004 (Do);;;-0:00;Urlaub\n"
                        "09.10.2004 (Sa);10:00:00;12:00:00;+2:00;Umzug\n"));
    // Another separator quotes a field that holds it, as the log's writer does.
    QVERIFY(MonthCsv::encode(october.sheet, QStringLiteral("o")).contains("\"Vormittag\""));
}

void TestMonthSheet::chartSeriesFollowTheBalance()
{
    const October october;
    const QList<BalanceSeries::Point> days = BalanceSeries::days(october.book, QDate(2004, 10, 1));
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.at(0).date, QDate(2004, 10, 1));
    // Each point holds the running balance, not the day's own overtime: 150 + 30 = 180 on the 1st,
    // 240 after the night on the 5th, and 360 from the Saturday on.
    QCOMPARE(days.at(0).minutes, 180);
    QCOMPARE(days.at(4).minutes, 240);
    QCOMPARE(days.at(30).minutes, 360);

    const QList<BalanceSeries::Point> months = BalanceSeries::months(october.book, QDate(2004, 10, 1));
    QCOMPARE(months.size(), 12);
    // The twelve months end with the one asked for, so index 0 is November 2003, index 9 August
    // 2004 and index 10 September.
    QCOMPARE(months.first().date, QDate(2003, 11, 1));
    QCOMPARE(months.at(9).minutes, 0);
    QCOMPARE(months.at(10).minutes, 150);
    QCOMPARE(months.last().minutes, 360);
}

QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
