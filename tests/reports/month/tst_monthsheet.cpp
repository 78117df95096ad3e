/*
 * Tests the numbers behind the month report without a window: log lines become LogRows, a DayBook
 * groups them into days, and a MonthSheet turns the book into one row per calendar day with
 * totals. The CSV export and the series of the balance chart are checked on the same October log,
 * so their figures can be compared across the tests. Balances come from what the records say,
 * counted in minutes, and "today" is fixed at 20 October 2005 to separate missing days from days
 * still to come. The last test covers the stored name for the timesheet.
 */
#include "BalanceSeries.h"
#include "DayBook.h"
#include "FlexSettings.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MonthCsv.h"
#include "MonthFixture.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "TimesheetName.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

namespace {
// Splits the text into lines and the lines into fields. A line of 10 characters or fewer is
// dropped, which removes the empty piece after the last line feed; a date alone already takes 10.
LogRows rowsOf(const QByteArray& log)
{
    LogRows rows;
    for (const QByteArray& line : log.split('\n')) {
        if (line.size() > 10)
            rows.appendRecord(LogRecord::split(QString::fromLatin1(line), QStringLiteral(";")));
    }
    return rows;
}

// The default flexitime settings: no weekly plan, the holidays of every Land.
const MonthTargets targets(FlexSettings().targets(), QStringLiteral("7.5"));
// A Thursday in the middle of the month, so that one sheet has past days without a record as well
// as days not yet reached.
const QDate today(2005, 10, 20);

// Members are initialised in the order of their declaration: the book needs the rows and the sheet
// needs the book, so the order must stay.
struct October {
    LogRows rows = rowsOf(octoberLog);
    DayBook book{rows};
    MonthSheet sheet{book, targets, 2005, 10, today};

    // Takes the day of the month, 1 to 31, where rows() counts from 0.
    const MonthSheet::Row& row(int day) const { return sheet.rows().at(day - 1); }
};
} // namespace

class TestMonthSheet : public QObject {
    Q_OBJECT

private slots:
    void timeFields_data();
    void timeFields();
    void oneRowPerCalendarDay();
    void severalRecordsMakeOneDay();
    void nightShiftCountsOnItsArrivalDay();
    void absenceMeetsTheTarget();
    void holidaysWeekendsAndMissingDays();
    void totalsAreTheAccounts();
    void openingBalanceAndDate();
    void csvHoldsTheMonthsRecordsAsLogged();
    void chartSeriesFollowTheBalance();
    void timesheetName();
};

void TestMonthSheet::timeFields_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("seconds");

    // 16 * 3600 + 45 * 60 + 10 = 60310.
    QTest::newRow("day writer") << "16:45:10" << 60310;
    QTest::newRow("hours and minutes") << "08:30" << 30600;
    QTest::newRow("spaces around") << " 07:00:00 " << 25200;
    // The hours end at 23, so midnight as "24:00:00" is refused with -1.
    QTest::newRow("hour 24") << "24:00:00" << -1;
    QTest::newRow("minute 60") << "08:60:00" << -1;
    QTest::newRow("sign") << "+8:00:00" << -1;
    QTest::newRow("one digit") << "8:00:00" << -1;
    // An empty field gives the same -1 as a malformed one.
    QTest::newRow("empty, an absence") << "" << -1;
}

void TestMonthSheet::timeFields()
{
    QFETCH(QString, time);
    // QTEST compares with the column "seconds" of the current row.
    QTEST(DayRule::secondsOfDay(time), "seconds");
}

void TestMonthSheet::oneRowPerCalendarDay()
{
    const October october;
    QCOMPARE(october.sheet.rows().size(), 31);
    QCOMPARE(october.sheet.title(), QStringLiteral("Oktober 2005"));
    QCOMPARE(MonthSheet::dateText(october.row(14).date), QStringLiteral("Fr 14.10.2005"));
    // Summer time ended in Germany on this Sunday. Stepping through the month by 24 hours in local
    // time would show one date twice here.
    QCOMPARE(MonthSheet::dateText(october.row(30).date), QStringLiteral("So 30.10.2005"));

    const LogRows rows;
    const DayBook empty(rows);
    // 2004 is a leap year, so February has 29 rows even without a record.
    QCOMPARE(MonthSheet(empty, targets, 2004, 2, today).rows().size(), 29);
    // A month that does not exist gives no rows.
    QVERIFY(MonthSheet(empty, targets, 2004, 13, today).rows().isEmpty());
}

void TestMonthSheet::severalRecordsMakeOneDay()
{
    const October october;
    const MonthSheet::Row& day = october.row(4);
    QCOMPARE(day.entries.size(), 2);
    // 8 to 12 and 13 to 17 o'clock are 240 minutes each.
    QCOMPARE(day.presentMinutes, 480);
    // The records say -3:30 and +4:00, together +0:30. That fits 480 minutes against one target of
    // 450: the day owes its hours once, not per record.
    QCOMPARE(day.overtimeMinutes, 30);
    // One line per record in each text, in the same order, so that the lines of the columns belong
    // together.
    QCOMPARE(MonthSheet::comeText(day), QStringLiteral("08:00:00\n13:00:00"));
    QCOMPARE(MonthSheet::goText(day), QStringLiteral("12:00:00\n17:00:00"));
    QCOMPARE(MonthSheet::noteText(day), QStringLiteral("Vormittag\nNachmittag"));
    QCOMPARE(MonthSheet::durationText(day.presentMinutes), QStringLiteral("8:00"));
    QCOMPARE(MonthSheet::signedText(day.overtimeMinutes), QStringLiteral("+0:30"));
}

void TestMonthSheet::nightShiftCountsOnItsArrivalDay()
{
    // The log dates this shift 06.10., from 22:00:00 to 06:30:00. Leaving before arriving means it
    // began the evening before, so it belongs to the row of the 5th.
    const October october;
    const MonthSheet::Row& arrival = october.row(5);
    QCOMPARE(arrival.entries.size(), 1);
    // 2 hours before midnight and 6:30 after it make 510 minutes, 60 more than the target of 450.
    QCOMPARE(arrival.presentMinutes, 510);
    QCOMPARE(arrival.overtimeMinutes, 60);
    QVERIFY(arrival.worked);
    // The morning it ended is a working day without a record of its own.
    QVERIFY(october.row(6).entries.isEmpty());
    QVERIFY(october.row(6).missing);

    // A shift that ends on the first of a month belongs to the last day, and the balance, of the one before.
    const LogRows rows = rowsOf("01.11.2005 (Di);22:00:00;06:00:00;+0:30;Nacht\n");
    const DayBook book(rows);
    const MonthSheet end(book, targets, 2005, 10, today);
    // 22:00 to 06:00 is 480 minutes, all of it on 31 October.
    QCOMPARE(end.rows().last().presentMinutes, 480);
    QCOMPARE(end.totals().carriedForward, 30);
    const MonthSheet next(book, targets, 2005, 11, today);
    QVERIFY(next.rows().first().entries.isEmpty());
    QCOMPARE(next.totals().broughtForward, 30);
    // The half hour arrives as balance brought forward and must not count a second time as
    // overtime of November.
    QCOMPARE(next.totals().overtimeMinutes, 0);
}

void TestMonthSheet::absenceMeetsTheTarget()
{
    const October october;
    // The leave has a record without times. It is neither worked nor missing, and its target stays
    // at 450 without lowering the balance.
    const MonthSheet::Row& leave = october.row(7);
    QCOMPARE(leave.entries.size(), 1);
    QVERIFY(leave.entries.first().isAbsence());
    QVERIFY(!leave.worked);
    QVERIFY(!leave.missing);
    QCOMPARE(leave.targetMinutes, 450);
    QCOMPARE(leave.overtimeMinutes, 0);
    QCOMPARE(MonthSheet::noteText(leave), QStringLiteral("Urlaub"));

    // A day off taken from the account books what its record says.
    const LogRows rows = rowsOf("10.10.2005 (Mo);;;-7:30;Gleittag\n");
    const DayBook book(rows);
    // The target alone would not tell leave from a day off on account; the -7:30 in the record
    // does, and gives -450 minutes.
    QCOMPARE(MonthSheet(book, targets, 2005, 10, today).totals().overtimeMinutes, -450);
}

void TestMonthSheet::holidaysWeekendsAndMissingDays()
{
    const October october;
    QCOMPARE(october.row(3).kind, MonthSheet::Kind::Holiday);
    QCOMPARE(october.row(3).targetMinutes, 0);
    QVERIFY(!october.row(3).missing);
    QCOMPARE(MonthSheet::noteText(october.row(3)), QStringLiteral("Tag der Deutschen Einheit"));

    QCOMPARE(october.row(8).kind, MonthSheet::Kind::Weekend);
    // Worked with the plan off, the Saturday owes the hours field, as the clock charges it.
    QCOMPARE(october.row(8).targetMinutes, 450);
    // The overtime is the +2:00 of the record. Computed as presence less target it would be 120 -
    // 450 = -330, so the sheet must not derive it that way.
    QCOMPARE(october.row(8).overtimeMinutes, 120);
    QCOMPARE(october.row(9).kind, MonthSheet::Kind::Weekend);
    QVERIFY(!october.row(9).missing);

    QCOMPARE(october.row(10).kind, MonthSheet::Kind::Workday);
    // A past working day without a record is pointed out by "fehlt", but costs no balance until
    // somebody logs it.
    QVERIFY(october.row(10).missing);
    QCOMPARE(october.row(10).overtimeMinutes, 0);
    QCOMPARE(MonthSheet::noteText(october.row(10)), QStringLiteral("fehlt"));
    // The 19th is the last day before today, so this and the next check mark the boundary.
    QVERIFY(october.row(19).missing);
    // Today and later are not missing yet.
    QVERIFY(!october.row(20).missing);
    QVERIFY(!october.row(31).missing);
}

void TestMonthSheet::totalsAreTheAccounts()
{
    const October october;
    const MonthSheet::Totals& totals = october.sheet.totals();
    // The 4th, the 5th and the 8th; the leave on the 7th is not a day worked.
    QCOMPARE(totals.daysWorked, 3);
    QCOMPARE(totals.presentMinutes, 480 + 510 + 120);
    // October 2005 has 21 weekdays. The holiday on the 3rd takes one away and the Saturday worked
    // adds one.
    QCOMPARE(totals.targetMinutes, 21 * 450);
    QCOMPARE(totals.overtimeMinutes, 30 + 60 + 120);
    // September and the record without a date, which the account counts as the table's sum does.
    QCOMPARE(totals.broughtForward, 150 + 15);
    // 165 brought forward and 210 from October give 375, which has to be the opening figure of
    // November.
    QCOMPARE(totals.carriedForward, 165 + 210);
    QCOMPARE(october.book.undatedCount(), 1);

    const MonthSheet november(october.book, targets, 2005, 11, today);
    QCOMPARE(november.totals().broughtForward, 375);
    QCOMPARE(november.totals().daysWorked, 0);
    QVERIFY(!november.rows().first().missing);
}

void TestMonthSheet::openingBalanceAndDate()
{
    // Cuts off the undated line, so its 15 minutes do not enter the sums here.
    const LogRows rows = rowsOf(octoberLog.left(octoberLog.indexOf("kein")));
    // Starts the account with 600 minutes on 5 October. The +2:30 of September lies before that
    // date and is not added.
    const DayBook book(rows, 600, QDate(2005, 10, 5));
    const MonthSheet sheet(book, targets, 2005, 10, today);
    QCOMPARE(sheet.totals().broughtForward, 600);
    // The day left and came back to lies before the opening date: its row shows, the account skips it.
    QCOMPARE(sheet.rows().at(3).overtimeMinutes, 30);
    // The 5th itself already counts: 60 and 120 without the 30 of the 4th, so 600 + 180 = 780 is
    // carried forward.
    QCOMPARE(sheet.totals().overtimeMinutes, 60 + 120);
    QCOMPARE(sheet.totals().carriedForward, 780);
}

void TestMonthSheet::csvHoldsTheMonthsRecordsAsLogged()
{
    const October october;
    // The night shift keeps the date 06.10. of the log although its row is the 5th, and the leave
    // keeps its "-0:00": fields are passed on, not written anew from the computed row.
    QCOMPARE(MonthCsv::encode(october.sheet, QStringLiteral(";")),
             QByteArray("04.10.2005 (Di);08:00:00;12:00:00;-3:30;Vormittag\n"
                        "04.10.2005 (Di);13:00:00;17:00:00;+4:00;Nachmittag\n"
                        "06.10.2005 (Do);22:00:00;06:30:00;+1:00;Nachtschicht\n"
                        "07.10.2005 (Fr);;;-0:00;Urlaub\n"
                        "08.10.2005 (Sa);10:00:00;12:00:00;+2:00;Umzug\n"));
    // Another separator quotes a field that holds it, as the log's writer does.
    QVERIFY(MonthCsv::encode(october.sheet, QStringLiteral("o")).contains("\"Vormittag\""));
}

void TestMonthSheet::chartSeriesFollowTheBalance()
{
    const October october;
    const BalanceSeries series(october.book, QDate(2005, 10, 1), today);
    const QList<BalanceSeries::Point>& days = series.days();
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.at(0).date, QDate(2005, 10, 1));
    // Index 0 is the 1st, which starts with the 165 brought forward. The 4th adds 30, the 5th adds
    // 60 and the 8th adds 120, which gives 195, 255 and 375 at the end.
    QCOMPARE(days.at(0).minutes, 165);
    QCOMPARE(days.at(3).minutes, 195);
    QCOMPARE(days.at(4).minutes, 255);
    // A day in the future carries the last balance on; whether it may be drawn is told by its
    // future flag.
    QCOMPARE(days.at(30).minutes, 375);
    // Today is the 20th: the days after it have not begun.
    QVERIFY(!days.at(19).future);
    QVERIFY(days.at(20).future);
    QVERIFY(days.at(30).future);

    const QList<BalanceSeries::Point>& months = series.months();
    // Twelve months that end with the one asked for, here November 2004 to October 2005.
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first().date, QDate(2004, 11, 1));
    // August 2005, before the first dated record: the 15 minutes of the undated line are already
    // in. September then adds 150.
    QCOMPARE(months.at(9).minutes, 15);
    QCOMPARE(months.at(10).minutes, 165);
    QCOMPARE(months.last().minutes, 375);
    QVERIFY(!months.last().future);

    // Seen from November the window of twelve months moves on by one, so index 10 is October, the
    // current month, and the last one has not begun.
    const BalanceSeries coming(october.book, QDate(2005, 11, 1), today);
    QVERIFY(coming.days().first().future);
    QVERIFY(!coming.months().at(10).future);
    QVERIFY(coming.months().last().future);
}

void TestMonthSheet::timesheetName()
{
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // The name is stored below the home folder, so the test sets its own and does not touch that
    // of the user.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(TimesheetName::load(), QString());
    QVERIFY(TimesheetName::save(QStringLiteral("Erika Mustermann")));
    QCOMPARE(TimesheetName::load(), QStringLiteral("Erika Mustermann"));
    // Saving an empty name clears the stored one, and load() gives an empty string again.
    QVERIFY(TimesheetName::save(QString()));
    QCOMPARE(TimesheetName::load(), QString());

    // A store that cannot be read keeps its content.
    const QString ini = home.filePath(QStringLiteral(".config/stempuhr/stempuhr.ini"));
    QVERIFY(QFile::remove(ini));
    // A directory with the name of the settings file can be neither read nor replaced as a file,
    // which makes save() fail for any user.
    QVERIFY(QDir().mkpath(ini));
    QString error;
    QVERIFY(!TimesheetName::save(QStringLiteral("Erika"), &error));
    QVERIFY(error.contains(ini));
    QVERIFY(QFileInfo(ini).isDir());
}

// These tests draw nothing, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
