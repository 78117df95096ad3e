/*
 * Writes a log and a settings file into a temporary home, reads the log once whole and once for a
 * period, and compares the two results. The sheets are flattened into lists of text lines for
 * this, by the helpers at the top, which also build the long logs of weekdays. One test sets the
 * two readings against each other and against LeaveAccount and LawCheck fed with the bare rows;
 * the other sets the balances against sums worked out by hand. Both must call write() before they
 * read, since it makes the log and the settings store.
 */
#include "FlexSettings.h"
#include "LawCheck.h"
#include "LeaveAccount.h"
#include "LeaveSettings.h"
#include "LogFile.h"
#include "LogRows.h"
#include "MonthLog.h"
#include "SettingsStore.h"
#include "YearLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
// A fixed zone, so that the result doesn't hang on the zone of the machine that runs the test.
const QTimeZone berlin("Europe/Berlin");
const QString separator = QStringLiteral(";");
// The day's target in hours. The overtime in the records fits it: a Gleittag costs -7:30, half a
// day of leave -3:45, and work from 08:00 to 12:00 gives 4:00 - 7:30 = -3:30.
const QString hours = QStringLiteral("7.5");
const QDate june(2026, 6, 1);
const int year = 2026;

// Every weekday from first to last a day of 8:30 with its half hour's overtime, as years of use
// leave a log.
QByteArray weekdays(const QDate& first, const QDate& last, const QByteArray& times = "08:00:00;16:30:00;+0:30")
{
    QByteArray log;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // Monday is 1 and Friday 5. Public holidays aren't left out: 1 May 2026, a Friday, gets
        // its record like the days around it.
        if (date.dayOfWeek() <= 5)
            log += date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + ';' + times + ";Projekt\n";
    }
    return log;
}

// A log of 20 months before the one asked for, up to the day before today (17 June 2026).
const QByteArray years = weekdays(QDate(2024, 10, 1), QDate(2026, 6, 16));
// Records long after the period: a year booked ahead, and days of a log that goes on.
const QByteArray later = "06.04.2027;;;+0:00;Urlaub\n" + weekdays(QDate(2028, 3, 6), QDate(2028, 3, 10));

// Everything the month's sheet shows, a line a day, then its totals and findings.
QStringList monthLines(const MonthSheet& sheet)
{
    // A list rather than one long text, because QCOMPARE names the first index at which two lists
    // differ and so leads to the day that is wrong.
    QStringList lines;
    for (const MonthSheet::Row& row : sheet.rows()) {
        QStringList parts{row.date.toString(Qt::ISODate), QString::number(int(row.kind)), row.holiday};
        // The entry's own date is printed beside the row's, so that a record put on the wrong day
        // shows as a difference even if the sums agree.
        for (const DayBook::Entry& entry : row.entries)
            parts << entry.date.toString(Qt::ISODate) + QLatin1Char('|') + entry.fields.join(QLatin1Char('|')) +
                         (entry.stint ? QStringLiteral("|stint") : QStringLiteral("|absence"));
        parts << row.marks.join(QLatin1Char('|')) << QString::number(row.presentMinutes) << row.breaks
              << QString::number(row.targetMinutes) << QString::number(row.workingDay)
              << QString::number(row.overtimeMinutes) << QString::number(row.worked) << QString::number(row.missing);
        lines << parts.join(QLatin1Char(' '));
    }
    // The balance brought forward rests on records before the month, so it is here that a reading
    // which dropped too much of the log would show.
    const MonthSheet::Totals& sums = sheet.totals();
    lines << QStringLiteral("totals %1 %2 %3 %4 %5 %6")
                 .arg(sums.daysWorked)
                 .arg(sums.presentMinutes)
                 .arg(sums.targetMinutes)
                 .arg(sums.overtimeMinutes)
                 .arg(sums.broughtForward)
                 .arg(sums.carriedForward);
    for (const LawFinding& finding : sheet.findings())
        lines << finding.line();
    return lines;
}

// One form for the leave account, whether it comes from the year's sheet or straight from
// LeaveAccount, so that the two can be compared as text. A carryExpiry that is no valid date gives
// an empty text.
QString leaveLine(const LeaveYear& leave)
{
    return QStringLiteral("leave %1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(leave.year)
        .arg(leave.entitlement)
        .arg(leave.carriedIn)
        .arg(leave.carryExpiry.toString(Qt::ISODate))
        .arg(leave.carryExpired)
        .arg(leave.carryExpiryPassed)
        .arg(leave.taken)
        .arg(leave.planned)
        .arg(leave.sickDays);
}

// Everything the year's page shows: each day, each month's overtime, the counts and the findings.
QStringList yearLines(const YearSheet& sheet)
{
    QStringList lines;
    for (const YearSheet::Month& month : sheet.months()) {
        // The note goes in last: arg() fills the lowest marker left, so a percent sign with a
        // digit inside a note can't swallow a value that is still to come.
        for (const YearSheet::Day& day : month.days)
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(day.date.toString(Qt::ISODate))
                         .arg(int(day.kind))
                         .arg(day.planned)
                         .arg(day.recorded)
                         .arg(day.overtimeMinutes)
                         .arg(day.note);
        lines << QStringLiteral("month %1").arg(month.overtimeMinutes);
    }
    lines << leaveLine(sheet.leave()) << sheet.countLines() << QString::number(sheet.balanceAtEnd());
    for (const LawFinding& finding : sheet.findings())
        lines << finding.line();
    return lines;
}

// Keeps the order of the findings, so two lists with the same findings in another order count as
// different.
QStringList findingLines(const QList<LawFinding>& findings)
{
    QStringList lines;
    for (const LawFinding& finding : findings)
        lines << finding.line();
    return lines;
}
} // namespace

// The command line reads a log for one month or one year and keeps only what that period needs;
// each such report must show what the reading of the whole log shows.
class TestPeriodLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void periodEqualsWholeLog_data();
    void periodEqualsWholeLog();
    void balanceAtThePeriodsStart_data();
    void balanceAtThePeriodsStart();

private:
    void write(const QByteArray& log, const QByteArray& settings);

    // Held by pointer because init() replaces the directory for every data row.
    std::unique_ptr<QTemporaryDir> home;
    QString logName;
    // Empty until write() has run; the tests take their settings from it.
    std::unique_ptr<SettingsStore> store;
};

// QtTest calls this before every data row too, so each row starts with an empty directory, and
// assigning the new one deletes the old. With HOME set to it and XDG_STATE_HOME unset, state
// looked up by the usual rules comes from there and not from the user's own files.
void TestPeriodLog::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    qputenv("HOME", QFile::encodeName(home->path()));
    qunsetenv("XDG_STATE_HOME");
    logName = home->filePath(QStringLiteral("times.csv"));
}

// Takes the place of any earlier log and settings, then loads a new store from the file just
// written. The log is written as raw bytes, so a row can hold lines that are no proper records.
void TestPeriodLog::write(const QByteArray& log, const QByteArray& settings)
{
    QFile file(logName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(log), log.size());
    // QFile buffers what is written; only after closing is it certain that another reader of the
    // file finds all of it.
    file.close();
    QFile ini(home->filePath(QStringLiteral("stempuhr.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    QCOMPARE(ini.write(settings), settings.size());
    ini.close();
    store = std::make_unique<SettingsStore>(ini.fileName());
    // Only Broken is refused. Many rows have empty settings, and these have to pass.
    QVERIFY(store->load() != SettingsStore::Status::Broken);
}

// Each row is a log, with settings, at which a reading for June or for 2026 alone could go astray.
// No totals are given, since the whole log's reading supplies what is expected.
void TestPeriodLog::periodEqualsWholeLog_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QDate>("today");
    // A text that one of the month's findings holds; its days without breaks give the others theirs.
    QTest::addColumn<QString>("finding");

    // The settings go back to 2024, so the account for 2026 depends on leave taken in the two
    // years before it.
    const QByteArray leave = "[leave]\nentitlement=2024:30\nemployedSince=2024-01-01\nexpiry=03-31\n";
    const QDate today(2026, 6, 17);
    QTest::newRow("records before, in and after the period") << years + later << QByteArray() << today << QString();
    // A record without a readable date can't be placed before, in or after the period, yet its
    // overtime has to reach both readings alike, wherever in the file it stands.
    QTest::newRow("records without a date, first, amid and last")
        << "kein Datum;08:00:00;16:00:00;+1:15;\n" + years + "??.06.2026;08:00:00;12:00:00;+2:00;\n" + later +
               "Notiz;;;-0:45;\n"
        << QByteArray() << today << QString();
    // These four stand behind the records of 2028. A reader that stopped at the first date past
    // the period would lose them, and the one of 2 January 2024 is older than the log's first
    // line.
    QTest::newRow("records out of date order") << years + later +
                                                      "10.06.2026;17:00:00;19:00:00;+2:00;Nachtrag\n"
                                                      "15.01.2025;;;-7:30;Gleittag\n"
                                                      "02.01.2024;08:00:00;18:00:00;+2:30;Erster Tag\n"
                                                      "20.12.2025;10:00:00;14:00:00;+4:00;Samstag\n"
                                               << QByteArray() << today << QString();
    // A night's record bears the date of its end, so this one began on 28 February at 22:00 and
    // ended on the opening date itself.
    QTest::newRow("opening date after the log's beginning, before the period")
        << years + "01.03.2025;22:00:00;06:00:00;+0:30;Nacht davor\n" + later
        << QByteArray("[balance]\nopening=+10:00\nfrom=2025-03-01\n") << today << QString();
    // The record is dated on the opening date but began at 02:00, before the change at 04:00. It
    // therefore belongs to 31 January, the day before the opening balance starts.
    QTest::newRow("opening date inside the period's span")
        << years + "01.02.2026;02:00:00;06:00:00;+4:00;vor dem Tageswechsel\n" + later
        << QByteArray("[balance]\nopening=-3:15\nfrom=2026-02-01\n[day]\nchange=04:00\n") << today << QString();
    // Here the opening balance starts only after both June and the year 2026 have ended.
    QTest::newRow("opening date after the period")
        << years + later << QByteArray("[balance]\nopening=+1:00\nfrom=2027-01-01\n") << today << QString();
    // All records from 2024 and January 2025 lie before the opening date, and the next one is of
    // 10 June 2026, so no record between the opening date and the month helps to find the balance.
    QTest::newRow("records before the opening date, then none up to the month")
        << weekdays(QDate(2024, 10, 1), QDate(2025, 1, 31)) + weekdays(QDate(2026, 6, 10), QDate(2026, 6, 16)) + later
        << QByteArray("[balance]\nopening=+2:00\nfrom=2025-03-01\n") << today << QString();
    QTest::newRow("the log begins inside the month")
        << weekdays(QDate(2026, 6, 10), QDate(2026, 6, 16)) + later << QByteArray() << today << QString();
    // Neither June nor 2026 has a record of its own, though the file isn't empty.
    QTest::newRow("the log holds only later records") << later << QByteArray() << today << QString();
    // What 2026 carries in comes from the leave of 2024 and 2025, so a reading for 2026 can't
    // simply drop those years. The days of 2025 lie on both sides of 31 March, some leave falls
    // beside a day of sickness, and 24 June and 31 December are still ahead of today.
    QTest::newRow("leave carried over from the years before") << years +
                                                                     "02.01.2024;;;+0:00;Urlaub\n"
                                                                     "15.07.2024;;;+0:00;Urlaub\n"
                                                                     "14.10.2024;;;+0:00;Urlaub\n"
                                                                     "15.10.2024;;;+0:00;Urlaub (halber Tag)\n"
                                                                     "03.02.2025;;;+0:00;Urlaub\n"
                                                                     "04.02.2025;;;+0:00;Urlaub\n"
                                                                     "12.05.2025;;;+0:00;Urlaub\n"
                                                                     "13.05.2025;;;+0:00;Urlaub\n"
                                                                     "14.05.2025;;;+0:00;Krank\n"
                                                                     "05.01.2026;;;+0:00;Urlaub\n"
                                                                     "06.01.2026;;;+0:00;Krank\n"
                                                                     "24.06.2026;;;+0:00;Urlaub\n"
                                                                     "31.12.2026;;;+0:00;Urlaub\n" +
                                                                     later
                                                              << leave << today << QString();
    // Each of these days also has its record from the run of weekdays, so a single day holds
    // several entries, absences beside work among them.
    QTest::newRow("absences and split days") << years +
                                                    "08.06.2026;08:00:00;12:00:00;-3:30;Vormittag\n"
                                                    "08.06.2026;13:00:00;17:00:00;+4:00;Nachmittag\n"
                                                    "09.06.2026;;;-3:45;Urlaub (halber Tag)\n"
                                                    "09.06.2026;13:00:00;17:00:00;+4:00;Nachmittag\n"
                                                    "11.06.2026;;;+0:00;Krank\n"
                                                    "12.06.2026;;;-7:30;Gleittag\n"
                                                    "15.06.2026;;;+0:00;Dienstreise\n" +
                                                    later
                                             << leave << today << QString();
    // With the day changing at 04:00, a night's record belongs to the day before its date, and one
    // that began before the change to the day before that: 2 January 2027 is 31 December 2026, a
    // night that the finding about the year's nights, made in June, counts.
    QTest::newRow("night shifts across the day change at the period's edges")
        << weekdays(QDate(2024, 10, 1), QDate(2026, 3, 31)) +
               weekdays(QDate(2026, 4, 1), QDate(2026, 6, 12), "22:00:00;06:00:00;+0:30") +
               "01.01.2026;02:00:00;06:00:00;+4:00;Silvester\n"
               "02.01.2027;03:00:00;02:00:00;+15:30;ueber Neujahr\n"
               "18.07.2025;03:00:00;02:00:00;+15:30;vor dem Zeitraum\n" +
               later
        << QByteArray("[day]\nchange=04:00\n") << today << QStringLiteral("Nachtarbeit an 54 Tagen im Jahr 2026");
    // The run of weekdays ends on 16 June, so the morning is all that today has: 4:00 - 7:30 =
    // -3:30. The two absences lie after today but inside the month.
    QTest::newRow("the running day: today begun, days booked ahead")
        << years +
               "17.06.2026;08:00:00;12:00:00;-3:30;Vormittag\n"
               "22.06.2026;;;+0:00;Urlaub\n"
               "23.06.2026;;;-7:30;Gleittag\n" +
               later
        << leave << today << QString();
    // Long days in the weeks before the month and a short night before it: the rules look back.
    QTest::newRow("law check looking back across the period's start")
        << weekdays(QDate(2025, 12, 1), QDate(2026, 5, 29), "07:00:00;19:00:00;+4:00") +
               "31.05.2026;14:00:00;23:30:00;+9:30;Sonntag\n"
               "01.06.2026;06:00:00;17:00:00;+3:00;frueh\n"
               "07.06.2026;10:00:00;14:00:00;+4:00;Sonntag\n" +
               later
        << QByteArray() << today << QStringLiteral("Ruhezeit 6:30 statt 11:00");
}

// Compares in three steps: the month's two readings, the year's two readings, and then both
// against the leave account and law check worked out from all rows. The last step catches a
// mistake that both readings share.
void TestPeriodLog::periodEqualsWholeLog()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, settings);
    QFETCH(QDate, today);
    QFETCH(QString, finding);
    write(log, settings);
    const FlexSettings flex = FlexSettings::fromStore(*store);

    const auto wholeMonth = MonthLog::read(logName, separator, hours, flex, berlin);
    // The period is given by its first and last day, here 1 and 30 June; the reading above leaves
    // it out and so takes the whole log.
    const auto month =
        MonthLog::read(logName, separator, hours, flex, berlin, nullptr, {june, june.addMonths(1).addDays(-1)});
    QVERIFY(wholeMonth && month);
    const QStringList monthShown = monthLines(month->sheet(june, today));
    QCOMPARE(monthShown, monthLines(wholeMonth->sheet(june, today)));

    const auto wholeYear = YearLog::read(logName, separator, hours, *store, berlin);
    // For the year, the number at the end is what limits the reading.
    const auto yearLog = YearLog::read(logName, separator, hours, *store, berlin, nullptr, year);
    QVERIFY(wholeYear && yearLog);
    const YearSheet yearSheet = yearLog->sheet(year, today);
    QCOMPARE(yearLines(yearSheet), yearLines(wholeYear->sheet(year, today)));

    // The leave account and the law check of every row on their own, without the book's pass.
    LogRows rows;
    // Loads every row of the file, with no period.
    QVERIFY(LogFile().load(logName, separator, rows));
    LeaveAccount leave(flex.targets(), hours, LeaveSettings::fromStore(*store), flex.dayRule());
    leave.addRecords(rows);
    QCOMPARE(leaveLine(yearSheet.leave()), leaveLine(leave.year(year, today)));
    // Assigns the rows to days by the same day rule as the sheets use; with another rule, nights
    // would fall on other days and the findings would differ.
    const DayIndex index = DayIndex::of(rows, flex.dayRule());
    const LawCheck check(rows, index, flex.dayRule(), berlin, flex.lawSettings());
    // The check knows the whole log, and the dates only choose the findings asked for, so rules
    // that look back across the year's first day still see the records before it.
    QCOMPARE(findingLines(yearSheet.findings()),
             findingLines(check.findings(QDate(year, 1, 1), QDate(year, 12, 31), today)));
    const QStringList monthFindings = findingLines(check.findings(june, june.addMonths(1).addDays(-1), today));
    QCOMPARE(findingLines(month->sheet(june, today).findings()), monthFindings);
    // Two equal lists could both lack the finding, so rows that name one demand it exactly once.
    // For the night shifts, 1 April to 12 June 2026 has 53 weekdays, and the night of 31 December
    // makes 54. For the short rest, work ends on 31 May at 23:30 and begins again at 06:00, which
    // is 6:30.
    if (!finding.isEmpty())
        QVERIFY2(monthFindings.filter(finding).size() == 1, qPrintable(monthFindings.join(QLatin1Char('\n'))));
}

// Balances are in minutes. The sums are wrapped in qint64 because QtTest demands that a value has
// exactly the type of its column.
void TestPeriodLog::balanceAtThePeriodsStart_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<qint64>("broughtForward");
    QTest::addColumn<qint64>("yearEnd");

    // The last line is older than all the others, the first has no date, and the one of 1 June
    // began at 01:00, so its day depends on the day change. The +4:00 of 2027 may appear in no
    // sum.
    const QByteArray log = "kein Datum;;;+0:15;\n"
                           "03.03.2025;08:00:00;17:00:00;+1:00;\n"
                           "02.03.2026;08:00:00;18:00:00;+2:00;\n"
                           "01.06.2026;01:00:00;06:00:00;-2:30;nach Mitternacht\n"
                           "02.06.2026;08:00:00;12:00:00;-3:30;\n"
                           "05.01.2027;08:00:00;20:00:00;+4:00;\n"
                           "10.05.2024;08:00:00;16:00:00;+0:30;nachgetragen\n";
    // June brings forward 15 + 60 + 120 + 30 = 225 minutes, or +3:45. The two June records take
    // off 150 and 210, which leaves -135 at the year's end.
    QTest::newRow("every record") << log << QByteArray() << qint64(15 + 60 + 120 + 30)
                                  << qint64(15 + 60 + 120 + 30 - 150 - 210);
    // The night's -150 moves from June to 31 May: 225 - 150 = 75 is brought forward, while the
    // year's end stays at -135.
    QTest::newRow("day change: the night is May's")
        << log << QByteArray("[day]\nchange=04:00\n") << qint64(15 + 60 + 120 + 30 - 150)
        << qint64(15 + 60 + 120 + 30 - 150 - 210);
    // The opening 600 replaces the records of May 2024 and March 2025, but the one without a date
    // still counts: 600 + 15 + 120 = 735, and 375 at the year's end.
    QTest::newRow("opening date after the log's beginning")
        << log << QByteArray("[balance]\nopening=+10:00\nfrom=2025-06-01\n") << qint64(600 + 15 + 120)
        << qint64(600 + 15 + 120 - 150 - 210);
    // The night belongs to 31 May, before the opening date, and drops out altogether. June starts
    // with the bare 60; the 15 minutes without a date come in only afterwards, so the year ends at
    // 60 + 15 - 210 = -135.
    QTest::newRow("opening date on the night's day")
        << log << QByteArray("[balance]\nopening=+1:00\nfrom=2026-06-01\n[day]\nchange=04:00\n") << qint64(60)
        << qint64(60 + 15 - 210);
}

// The balances that the month and the year carry, from the records before them alone.
void TestPeriodLog::balanceAtThePeriodsStart()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, settings);
    QFETCH(qint64, broughtForward);
    QFETCH(qint64, yearEnd);
    write(log, settings);
    const QDate today(2026, 6, 17);
    const auto month = MonthLog::read(logName, separator, hours, FlexSettings::fromStore(*store), berlin, nullptr,
                                      {june, june.addMonths(1).addDays(-1)});
    QVERIFY(month);
    QCOMPARE(month->sheet(june, today).totals().broughtForward, broughtForward);
    const auto yearLog = YearLog::read(logName, separator, hours, *store, berlin, nullptr, year);
    QVERIFY(yearLog);
    QCOMPARE(yearLog->sheet(year, today).balanceAtEnd(), yearEnd);
}

// Nothing here draws or opens a window, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestPeriodLog)
#include "tst_periodlog.moc"
