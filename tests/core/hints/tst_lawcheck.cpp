/*
 * Table-driven tests of LawCheck: text records and a period go in, finished German lines come out
 * and are compared as whole strings. findings() is the one route to the checked code; it turns the
 * records into LogRows, indexes them by day, runs the check against a fixed today and keeps the
 * kinds asked for. Slots with a single topic go through compareFindings() with a filter on kind,
 * so that one breach does not drag other lines into their table, while profiles() compares the
 * unfiltered result. Rows often come in pairs around a limit, such as 10:00 and 10:01.
 */
#include "LawCheck.h"
#include "LogRows.h"

#include <QTest>

using Profile = ProtectionProfiles::Profile;
using Kind = LawRules::Kind;

// Profile is a column type in profiles_data(), and test data passes through Qt's metatype system,
// which has to know the type. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Profile)

namespace {
// A zone with summer time, since the rest rows for 29.03.2026 and 25.10.2026 depend on elapsed
// hours and not on the difference between two clock faces.
const QTimeZone berlin("Europe/Berlin");
// Fixed, so that results do not move with the calendar. It lies after the end of 2026, but before
// 10.01.2027, when the two weeks following Sunday 27.12.2026 run out.
const QDate today(2027, 1, 2);

// Records as the log writes them: "14.04.2026 08:00-14:00" (the date on which the stint ended) or
// "14.04.2026 Urlaub" for an absence.
LogRows logOf(const QStringList& records)
{
    LogRows rows;
    for (const QString& record : records) {
        // Only the first blank separates, so the name of an absence may contain further ones.
        const QString date = record.section(QLatin1Char(' '), 0, 0);
        const QString rest = record.section(QLatin1Char(' '), 1);
        // An absence may have a hyphen in its name, hence the test for a leading digit as well.
        // The hyphen is looked for first, which keeps at(0) off an empty string. Without times,
        // the text goes where a stint has its project.
        if (rest.contains(QLatin1Char('-')) && rest.at(0).isDigit())
            rows.appendRecord({date, rest.section(QLatin1Char('-'), 0, 0), rest.section(QLatin1Char('-'), 1),
                               QStringLiteral("+0:00"), QStringLiteral("Projekt")});
        else
            rows.appendRecord({date, QString(), QString(), QStringLiteral("+0:00"), rest});
    }
    return rows;
}

// Every day from first to last but Sundays and the Land's holidays, with these stints.
QStringList everyWeekday(const QDate& first, const QDate& last, const QStringList& stints, const QString& land = {},
                         int lastWeekday = Qt::Saturday)
{
    QStringList records;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so the default limit drops Sundays
        // and Qt::Friday drops Saturdays too. Skipped days get no record at all, not even an
        // absence.
        if (date.dayOfWeek() > lastWeekday || PublicHolidays::isHoliday(date, land, {}))
            continue;
        // Two stints give two records of the same date, in the order of the list.
        for (const QString& stint : stints)
            records << date.toString(QStringLiteral("dd.MM.yyyy ")) + stint;
    }
    return records;
}

// What a test can vary about the check. The slots fill it by position, so a new or moved field
// changes what their braces mean.
struct Check {
    ProtectionProfiles profiles = Profile::Adults;
    // Whether a break deduction applies: 07:00-17:45 is 10:45 on the clock and then still passes
    // the limit of 10:00.
    bool legalBreaks = false;
    // Work that starts before this time belongs to the previous day: with 04:00, a stint from
    // 02:30 stays with the shift of the evening before.
    QTime dayChange = QTime(0, 0);
    QString land;
};

// The lines found in a month ("04.2026") or a year ("2026"), of the kinds asked for (all when none).
QStringList findings(const QStringList& records, const QString& period, const Check& check = {},
                     const QList<Kind>& kinds = {})
{
    const LogRows rows = logOf(records);
    // The index and the check must get the same day change, or a stint could be filed under one
    // day and judged under another.
    const DayIndex index = DayIndex::of(rows, DayRule(check.dayChange));
    const LawCheck law(rows, index, DayRule(check.dayChange), berlin,
                       {check.profiles, check.legalBreaks, check.land, PublicHolidays::Options()});
    QDate from;
    QDate to;
    // Four characters are a year, anything else is read as MM.yyyy: "04.2026" gives month 4 from
    // left(2) and year 2026 from mid(3).
    if (period.size() == 4) {
        from = QDate(period.toInt(), 1, 1);
        to = QDate(period.toInt(), 12, 31);
    } else {
        from = QDate(period.mid(3).toInt(), period.left(2).toInt(), 1);
        // One month on and one day back finds the last day whatever the month's length:
        // 01.04.2026, 01.05.2026, 30.04.2026.
        to = from.addMonths(1).addDays(-1);
    }
    QStringList lines;
    // The period limits the findings, not the records: a rest may begin in the month before, and a
    // replacement day may lie in the month after.
    for (const LawFinding& finding : law.findings(from, to, today)) {
        if (kinds.isEmpty() || kinds.contains(finding.kind))
            lines << finding.line();
    }
    return lines;
}

// Rows stream their cells in this order, and the names are the ones compareFindings() fetches.
// rest_data() adds its own column behind these.
void addColumns()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("period");
    QTest::addColumn<bool>("legalBreaks");
    QTest::addColumn<QStringList>("expected");
}

// The row's legalBreaks replaces the one in base, so what a slot passes there has no effect. The
// lists are compared element by element, which makes the order of the lines part of the
// expectation.
void compareFindings(const QList<Kind>& kinds, const Check& base = {})
{
    QFETCH(QStringList, records);
    QFETCH(QString, period);
    QFETCH(bool, legalBreaks);
    QFETCH(QStringList, expected);
    Check check = base;
    check.legalBreaks = legalBreaks;
    QCOMPARE(findings(records, period, check, kinds), expected);
}
} // namespace

// Qt Test runs a slot once for each row of the _data slot with its name; profileHoldsFromItsDate()
// has none and runs once.
class TestLawCheck : public QObject {
    Q_OBJECT

private slots:
    void dailyMaximum_data();
    void dailyMaximum() { compareFindings({Kind::DailyMaximum}); }
    void breaks_data();
    void breaks() { compareFindings({Kind::Breaks}); }
    void inARow_data();
    void inARow() { compareFindings({Kind::InARow}); }
    void rest_data();
    void rest();
    void average_data();
    void average()
    {
        // The Land has to be the one whose holidays average_data() leaves out; otherwise a holiday
        // without work would stay in the divisor and lower the average.
        compareFindings({Kind::Average}, Check{Profile::Adults, false, QTime(0, 0), QStringLiteral("BY")});
    }
    void nightWorker_data();
    void nightWorker() { compareFindings({Kind::NightWorker}); }
    void sundaysAndHolidays_data();
    void sundaysAndHolidays()
    {
        // Five kinds at once, because work on a Sunday or holiday brings a line of its own besides
        // the one about a missing replacement day, and the rows check which appear together.
        compareFindings(
            {Kind::SundayWork, Kind::HolidayWork, Kind::FreeSundays, Kind::SundayReplacement, Kind::HolidayReplacement},
            Check{Profile::Adults, false, QTime(0, 0), QStringLiteral("BY")});
    }
    void profiles_data();
    void profiles();
    void profileHoldsFromItsDate();
};

void TestLawCheck::dailyMaximum_data()
{
    addColumns();
    QTest::newRow("10:00 is allowed") << QStringList{"15.04.2026 07:00-17:00"} << "04.2026" << false << QStringList{};
    QTest::newRow("10:01 is not") << QStringList{"15.04.2026 07:00-17:01"} << "04.2026" << false
                                  << QStringList{"15.04.2026 (Mi) § 3 ArbZG: 10:01 Arbeit statt höchstens 10:00"};
    // 5:00 and 5:01 make 10:01; with the half hour between them it would be 10:31.
    QTest::newRow("the stints add up, the break does not")
        << QStringList{"15.04.2026 07:00-12:00", "15.04.2026 12:30-17:31"} << "04.2026" << false
        << QStringList{"15.04.2026 (Mi) § 3 ArbZG: 10:01 Arbeit statt höchstens 10:00"};
    // 10:45 from Kommt to Geht, so the row passes only if at least 45 minutes are deducted.
    QTest::newRow("the deduction is no work")
        << QStringList{"15.04.2026 07:00-17:45"} << "04.2026" << true << QStringList{};
    QTest::newRow("leave is no work") << QStringList{"15.04.2026 Urlaub"} << "04.2026" << false << QStringList{};
}

void TestLawCheck::breaks_data()
{
    addColumns();
    QTest::newRow("6:00 needs none") << QStringList{"15.04.2026 08:00-14:00"} << "04.2026" << false << QStringList{};
    QTest::newRow("6:01 needs 30 minutes")
        << QStringList{"15.04.2026 08:00-14:01"} << "04.2026" << false
        << QStringList{"15.04.2026 (Mi) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 6:01 Arbeit"};
    // 2:00 + 1:45 + 2:45 = 6:30 of work, and two gaps of 0:15 that just reach the 0:30 required.
    QTest::newRow("two quarters of an hour are enough")
        << QStringList{"15.04.2026 08:00-10:00", "15.04.2026 10:15-12:00", "15.04.2026 12:15-15:00"} << "04.2026"
        << false << QStringList{};
    // The line says 0:00 and not 0:28, as neither gap of 14 minutes counts. The work is 3:00 +
    // 2:46 + 2:46 = 8:32.
    QTest::newRow("gaps under 15 minutes are no break")
        << QStringList{"15.04.2026 08:00-11:00", "15.04.2026 11:14-14:00", "15.04.2026 14:14-17:00"} << "04.2026"
        << false << QStringList{"15.04.2026 (Mi) § 4 ArbZG: Pausen 0:00 statt 0:30 bei 8:32 Arbeit"};
    // 5:00 + 4:01 = 9:01, one minute into the higher step, where half an hour is no longer enough.
    QTest::newRow("9:01 needs 45 minutes")
        << QStringList{"15.04.2026 07:00-12:00", "15.04.2026 12:30-16:31"} << "04.2026" << false
        << QStringList{"15.04.2026 (Mi) § 4 ArbZG: Pausen 0:30 statt 0:45 bei 9:01 Arbeit"};
    QTest::newRow("the deduction counts as taken")
        << QStringList{"15.04.2026 08:00-17:45"} << "04.2026" << true << QStringList{};
    QTest::newRow("a day of only an absence") << QStringList{"15.04.2026 Krank"} << "04.2026" << false << QStringList{};
}

void TestLawCheck::inARow_data()
{
    addColumns();
    QTest::newRow("6:00") << QStringList{"15.04.2026 08:00-14:00"} << "04.2026" << false << QStringList{};
    QTest::newRow("6:01") << QStringList{"15.04.2026 08:00-14:01"} << "04.2026" << false
                          << QStringList{"15.04.2026 (Mi) § 4 ArbZG: 6:01 ohne Pause"};
    // The run adds up work, not clock time: 3:00 + 3:01 = 6:01, though 08:00 to 14:11 spans 6:11.
    QTest::newRow("a short gap does not end the run")
        << QStringList{"15.04.2026 08:00-11:00", "15.04.2026 11:10-14:11"} << "04.2026" << false
        << QStringList{"15.04.2026 (Mi) § 4 ArbZG: 6:01 ohne Pause"};
    // Exactly 15 minutes split the day into runs of 3:00 and 5:45, both under 6:00 although the
    // day has 8:45.
    QTest::newRow("a quarter of an hour does")
        << QStringList{"15.04.2026 08:00-11:00", "15.04.2026 11:15-17:00"} << "04.2026" << false << QStringList{};
    // The deduction meets the required total of breaks but does not interrupt a run, so both days
    // are reported; only the first line carries the explanation in brackets.
    QTest::newRow("the deduction said once, and no break in a row")
        << QStringList{"15.04.2026 08:00-14:20", "16.04.2026 08:00-14:30"} << "04.2026" << true
        << QStringList{"15.04.2026 (Mi) § 4 ArbZG: 6:20 ohne Pause (der Pausenabzug zählt als genommene Pause)",
                       "16.04.2026 (Do) § 4 ArbZG: 6:30 ohne Pause"};
    // The record is dated on its end, the stint began on 31.03. at 22:00. Together with the next
    // row this makes sure that the night is reported in one month and not in both.
    QTest::newRow("a night into the next month is the first one's")
        << QStringList{"01.04.2026 22:00-06:00"} << "03.2026" << false
        << QStringList{"31.03.2026 (Di) § 4 ArbZG: 8:00 ohne Pause"};
    QTest::newRow("and not the next one's")
        << QStringList{"01.04.2026 22:00-06:00"} << "04.2026" << false << QStringList{};
}

void TestLawCheck::rest_data()
{
    addColumns();
    // The fifth cell of a row, which rest() reads itself before compareFindings() fetches the
    // other four.
    QTest::addColumn<QTime>("dayChange");
    QTest::newRow("11:00") << QStringList{"13.04.2026 10:00-18:00", "14.04.2026 05:00-10:00"} << "04.2026" << false
                           << QStringList{} << QTime(0, 0);
    QTest::newRow("10:59") << QStringList{"13.04.2026 10:00-18:00", "14.04.2026 04:59-10:00"} << "04.2026" << false
                           << QStringList{"14.04.2026 (Di) § 5 ArbZG: Ruhezeit 10:59 statt 11:00"} << QTime(0, 0);
    QTest::newRow("a break within the day is no rest")
        << QStringList{"14.04.2026 08:00-12:00", "14.04.2026 12:30-16:00"} << "04.2026" << false << QStringList{}
        << QTime(0, 0);
    // 21:00 to 08:00 looks like 11 hours, but this night lacks one.
    QTest::newRow("the clock goes forward: an hour less")
        << QStringList{"28.03.2026 14:00-21:00", "29.03.2026 08:00-12:00"} << "03.2026" << false
        << QStringList{"29.03.2026 (So) § 5 ArbZG: Ruhezeit 10:00 statt 11:00"} << QTime(0, 0);
    // 22:00 to 08:00 is 10 hours by the clock face and 11:00 in fact.
    QTest::newRow("the clock goes back: an hour more")
        << QStringList{"24.10.2026 14:00-22:00", "25.10.2026 08:00-12:00"} << "10.2026" << false << QStringList{}
        << QTime(0, 0);
    // The first stint began on 13.04. at 22:00. With the change at 04:00 the one from 02:30
    // belongs to 13.04. too, and the half hour between them is a break, not a rest.
    QTest::newRow("a night shift kept together is one day")
        << QStringList{"14.04.2026 22:00-02:00", "14.04.2026 02:30-06:00"} << "04.2026" << false << QStringList{}
        << QTime(4, 0);
    QTest::newRow("without the day change, two days")
        << QStringList{"14.04.2026 22:00-02:00", "14.04.2026 02:30-06:00"} << "04.2026" << false
        << QStringList{"14.04.2026 (Di) § 5 ArbZG: Ruhezeit 0:30 statt 11:00"} << QTime(0, 0);
    QTest::newRow("from the month before")
        << QStringList{"31.03.2026 14:00-22:00", "01.04.2026 06:00-12:00"} << "04.2026" << false
        << QStringList{"01.04.2026 (Mi) § 5 ArbZG: Ruhezeit 8:00 statt 11:00"} << QTime(0, 0);
}

void TestLawCheck::rest()
{
    QFETCH(QTime, dayChange);
    compareFindings({Kind::Rest}, Check{Profile::Adults, false, dayChange, QString()});
}

void TestLawCheck::average_data()
{
    addColumns();
    // 24 weeks from Monday 05.01.2026 to Sunday 21.06.2026, Bavaria's holidays off.
    const QDate first(2026, 1, 5);
    const QDate last(2026, 6, 21);
    const QStringList eightHours = everyWeekday(first, last, {"07:00-11:00", "11:30-15:30"}, "BY");
    QTest::newRow("8:00 a weekday") << eightHours << "06.2026" << false << QStringList{};
    // The 24 weeks have 144 days from Monday to Saturday, seven of them holidays, so 137 are
    // worked. The average is the full 8:05 only because the holidays leave the divisor too; over
    // 144 days it would be 7:41.
    QTest::newRow("8:05 a weekday") << everyWeekday(first, last, {"07:00-11:00", "11:30-15:35"}, "BY") << "06.2026"
                                    << false
                                    << QStringList{"21.06.2026 (So) § 3 ArbZG: Durchschnitt 8:05 statt höchstens "
                                                   "8:00 in den 24 Wochen 05.01.2026–21.06.2026"};
    // A week without a holiday has 5 × 9:36 = 48:00, which over six weekdays is exactly 8:00.
    // Divided by the days worked it would be a breach.
    QTest::newRow("Monday to Friday 9:36: Saturday counts")
        << everyWeekday(first, last, {"07:00-11:00", "11:30-17:06"}, "BY", Qt::Friday) << "06.2026" << false
        << QStringList{};
    // A plan of four long days a week: the law divides by the weekdays, not by the plan's days.
    QTest::newRow("four days of 10:00 under a four-day plan")
        << everyWeekday(first, last, {"07:00-12:00", "12:45-17:45"}, "BY", Qt::Thursday) << "06.2026" << false
        << QStringList{};
    // Two weeks of leave: off the divisor, or the 8:10 days would look like 7:27.
    QStringList withLeave;
    for (const QString& record : everyWeekday(first, last, {"07:00-11:00", "11:30-15:40"}, "BY")) {
        const QDate date = QDate::fromString(record.left(10), "dd.MM.yyyy");
        // Both stints of a leave day turn into an absence, so the day has two equal records and
        // must still leave the divisor just once. The two weeks hold 12 weekdays: 125 days of 8:10
        // spread over 137 would give the 7:27.
        withLeave << (date >= QDate(2026, 3, 2) && date <= QDate(2026, 3, 14) ? record.left(10) + " Urlaub" : record);
    }
    QTest::newRow("leave is neither work nor divisor")
        << withLeave << "06.2026" << false
        << QStringList{"21.06.2026 (So) § 3 ArbZG: Durchschnitt 8:10 statt höchstens 8:00 in den 24 Wochen "
                       "05.01.2026–21.06.2026"};
    QStringList sick = withLeave;
    sick.replaceInStrings("Urlaub", "Krank");
    QTest::newRow("sickness the same") << sick << "06.2026" << false
                                       << QStringList{"21.06.2026 (So) § 3 ArbZG: Durchschnitt 8:10 statt höchstens "
                                                      "8:00 in den 24 Wochen 05.01.2026–21.06.2026"};
}

void TestLawCheck::nightWorker_data()
{
    addColumns();
    // Nights from Monday to Friday from 05.01.2026 on, each record dated on the morning it ended.
    auto nights = [](int count, const QString& stint) {
        QStringList records;
        // The number of records ends the loop, not a date, so skipped weekends do not cost any
        // nights.
        for (QDate date(2026, 1, 6); records.size() < count; date = date.addDays(1)) {
            if (date.dayOfWeek() <= Qt::Friday)
                records << date.toString(QStringLiteral("dd.MM.yyyy ")) + stint;
        }
        return records;
    };
    QTest::newRow("47 nights") << nights(47, "22:00-02:01") << "2026" << false << QStringList{};
    // The 48th record is dated 12.03.2026, but its night began on 11.03., the date in the line.
    // The line counts the whole year, 50, and not the 48 at which the limit was reached.
    QTest::newRow("48 nights: dated on the 48th")
        << nights(50, "22:00-02:01") << "2026" << false
        << QStringList{"11.03.2026 (Mi) § 6 ArbZG: Nachtarbeit an 50 Tagen im Jahr 2026 (ab 48 Tagen "
                       "Nachtarbeitnehmer)"};
    // Of 22:00-01:00 just the two hours from 23:00 are night; 22:00-02:01 in the other rows has
    // 3:01.
    QTest::newRow("2:00 a night is no night work") << nights(50, "22:00-01:00") << "2026" << false << QStringList{};
}

void TestLawCheck::sundaysAndHolidays_data()
{
    addColumns();
    QStringList sundays;
    // 2026 has 52 Sundays; 37 worked ones, from 04.01. to 13.09., leave 15 free. toString()
    // replaces the date letters and copies the times as they stand.
    for (QDate date(2026, 1, 4); sundays.size() < 37; date = date.addDays(7))
        sundays << date.toString(QStringLiteral("dd.MM.yyyy 10:00-14:00"));
    QTest::newRow("Sunday and holiday named, a free weekday follows")
        << QStringList{"04.01.2026 10:00-14:00", "06.01.2026 10:00-14:00"} << "01.2026" << false
        << QStringList{"04.01.2026 (So) § 9 ArbZG: Arbeit am Sonntag",
                       "06.01.2026 (Di) § 9 ArbZG: Arbeit am Feiertag (Heilige Drei Könige)"};
    // The expected lines come from findings() itself, narrowed to SundayWork: the row asserts that
    // none of the other four kinds adds a line.
    QTest::newRow("15 free Sundays are enough")
        << sundays << "2026" << false
        << findings(sundays, "2026", {Profile::Adults, false, QTime(0, 0), "BY"}, {Kind::SundayWork});
    QStringList oneMore = sundays;
    // The 38th Sunday leaves 52 - 38 = 14 free, and the line about them is dated on that Sunday.
    oneMore << "20.09.2026 10:00-14:00";
    QStringList expected = findings(sundays, "2026", {Profile::Adults, false, QTime(0, 0), "BY"}, {Kind::SundayWork});
    expected << "20.09.2026 (So) § 9 ArbZG: Arbeit am Sonntag"
             << "20.09.2026 (So) § 11 ArbZG: nur 14 freie Sonntage im Jahr 2026 statt mindestens 15";
    QTest::newRow("14 are not") << oneMore << "2026" << false << expected;

    // Work every day but Sunday for two weeks after a Sunday, then a Saturday off in time.
    const QStringList sunday{"19.04.2026 10:00-14:00"};
    // Friday 01.05. is a holiday and gets no record, yet the next row expects no replacement day
    // to be found: a day off that is a holiday anyway does not make up for the Sunday.
    const QStringList twoWeeks = everyWeekday(QDate(2026, 4, 20), QDate(2026, 5, 3), {"08:00-12:00"}, "BY");
    QTest::newRow("no day off within two weeks of a Sunday")
        << sunday + twoWeeks << "04.2026" << false
        << QStringList{"19.04.2026 (So) § 9 ArbZG: Arbeit am Sonntag",
                       "19.04.2026 (So) § 11 ArbZG: kein Ersatzruhetag bis 03.05.2026 für die Arbeit am Sonntag"};
    // The lookahead keeps the records that do not begin with 02.05, which makes that Saturday
    // free, one day before the deadline of 03.05.
    QTest::newRow("a Saturday off in time")
        << sunday + QStringList(twoWeeks).filter(QRegularExpression("^(?!02.05)")) << "04.2026" << false
        << QStringList{"19.04.2026 (So) § 9 ArbZG: Arbeit am Sonntag"};
    // 02.05. lies within two weeks of both Sundays but serves only one. It goes to 19.04., whose
    // deadline comes first, and 26.04. is left without.
    QTest::newRow("one day off for two Sundays is not enough")
        << QStringList{"19.04.2026 10:00-14:00", "26.04.2026 10:00-14:00"} +
               everyWeekday(QDate(2026, 4, 20), QDate(2026, 5, 10), {"08:00-12:00"}, "BY")
                   .filter(QRegularExpression("^(?!02.05)"))
        << "04.2026" << false
        << QStringList{"19.04.2026 (So) § 9 ArbZG: Arbeit am Sonntag", "26.04.2026 (So) § 9 ArbZG: Arbeit am Sonntag",
                       "26.04.2026 (So) § 11 ArbZG: kein Ersatzruhetag bis 10.05.2026 für die Arbeit am Sonntag"};
    // 01.05.2026 is a Friday: eight weeks, to 26.06.2026.
    const QStringList eightWeeks = everyWeekday(QDate(2026, 5, 2), QDate(2026, 6, 26), {"08:00-12:00"}, "BY");
    // The work on 01.05. is added by hand, since everyWeekday() leaves holidays out. Later
    // holidays in the eight weeks have no records and again do not count as replacement.
    QTest::newRow("no day off within eight weeks of a holiday")
        << QStringList{"01.05.2026 08:00-12:00"} + eightWeeks << "05.2026" << false
        << QStringList{"01.05.2026 (Fr) § 9 ArbZG: Arbeit am Feiertag (Tag der Arbeit)",
                       "01.05.2026 (Fr) § 11 ArbZG: kein Ersatzruhetag bis 26.06.2026 für die Arbeit am Feiertag"};
    QTest::newRow("a day off in the eighth week")
        << QStringList{"01.05.2026 08:00-12:00"} + QStringList(eightWeeks).filter(QRegularExpression("^(?!24.06)"))
        << "05.2026" << false << QStringList{"01.05.2026 (Fr) § 9 ArbZG: Arbeit am Feiertag (Tag der Arbeit)"};
    // The two weeks end on 10.01.2027, after the fixed today, so no line about a replacement day
    // is expected yet.
    QTest::newRow("the deadline not passed yet")
        << QStringList{"27.12.2026 10:00-14:00", "28.12.2026 08:00-12:00"} << "12.2026" << false
        << QStringList{"27.12.2026 (So) § 9 ArbZG: Arbeit am Sonntag"};
}

void TestLawCheck::profiles_data()
{
    // Own columns instead of addColumns(), with a profile and without legalBreaks. As profiles()
    // does not filter by kind, a row has to name everything found in its period.
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("expected");
    const Profile young = Profile::Young;
    const Profile mother = Profile::Maternity;
    QTest::newRow("young: 8:00 a day") << young << QStringList{"15.04.2026 08:00-12:00", "15.04.2026 13:00-17:00"}
                                       << "04.2026" << QStringList{};
    QTest::newRow("young: 8:01 a day") << young << QStringList{"15.04.2026 08:00-12:00", "15.04.2026 13:00-17:01"}
                                       << "04.2026"
                                       << QStringList{"15.04.2026 (Mi) § 8 JArbSchG: 8:01 Arbeit statt höchstens 8:00"};
    QTest::newRow("young: 4:30 without a break")
        << young << QStringList{"15.04.2026 08:00-12:30"} << "04.2026" << QStringList{};
    // One stretch breaks two rules, the total of breaks and the longest run, hence two lines.
    QTest::newRow("young: 4:31 without a break")
        << young << QStringList{"15.04.2026 08:00-12:31"} << "04.2026"
        << QStringList{"15.04.2026 (Mi) § 11 JArbSchG: Pausen 0:00 statt 0:30 bei 4:31 Arbeit",
                       "15.04.2026 (Mi) § 11 JArbSchG: 4:31 ohne Pause"};
    // 3:00 + 1:45 + 1:16 = 6:01 with breaks of 0:30 in all. No run comes near 4:30, so only the
    // total is short.
    QTest::newRow("young: above 6:00, an hour")
        << young << QStringList{"15.04.2026 08:00-11:00", "15.04.2026 11:15-13:00", "15.04.2026 13:15-14:31"}
        << "04.2026" << QStringList{"15.04.2026 (Mi) § 11 JArbSchG: Pausen 0:30 statt 1:00 bei 6:01 Arbeit"};
    // 16:00 to 03:59 is 11:59, and the one minute worked so early falls into the night as well.
    QTest::newRow("young: rest 11:59")
        << young << QStringList{"14.04.2026 08:00-12:00", "14.04.2026 13:00-16:00", "15.04.2026 03:59-04:00"}
        << "04.2026"
        << QStringList{"15.04.2026 (Mi) § 13 JArbSchG: Ruhezeit 11:59 statt 12:00",
                       "15.04.2026 (Mi) § 14 JArbSchG: 0:01 Arbeit zwischen 20:00 und 06:00"};
    QTest::newRow("young: until 20:00") << young << QStringList{"15.04.2026 16:00-20:00"} << "04.2026" << QStringList{};
    QTest::newRow("young: a Saturday, a Sunday, a holiday")
        << young << QStringList{"04.04.2026 10:00-12:00", "05.04.2026 10:00-12:00", "06.04.2026 10:00-12:00"}
        << "04.2026"
        << QStringList{"04.04.2026 (Sa) § 16 JArbSchG: Arbeit am Samstag",
                       "05.04.2026 (So) § 17 JArbSchG: Arbeit am Sonntag",
                       "06.04.2026 (Mo) § 18 JArbSchG: Arbeit am Feiertag (Ostermontag)"};
    // Five days of 8:00 and one minute more. The minute also breaks Friday's own limit and is
    // dated there, while the line for the week bears the Sunday that ends it.
    QTest::newRow("young: 40:01 in five days")
        << young << QStringList{"13.04.2026 08:00-12:00", "13.04.2026 13:00-17:00", "14.04.2026 08:00-12:00",
                                "14.04.2026 13:00-17:00", "15.04.2026 08:00-12:00", "15.04.2026 13:00-17:00",
                                "16.04.2026 08:00-12:00", "16.04.2026 13:00-17:00", "17.04.2026 08:00-12:00",
                                "17.04.2026 13:00-17:00", "17.04.2026 17:15-17:16"}
        << "04.2026"
        << QStringList{"17.04.2026 (Fr) § 8 JArbSchG: 8:01 Arbeit statt höchstens 8:00",
                       "19.04.2026 (So) § 8 JArbSchG: 40:01 Arbeit in der Woche 13.04.2026–19.04.2026 statt "
                       "höchstens 40:00"};
    // Two hours a day keep the working time far below its limits, so that only the number of days
    // matters.
    QTest::newRow("young: six days")
        << young << everyWeekday(QDate(2026, 4, 13), QDate(2026, 4, 18), {"08:00-10:00"}) << "04.2026"
        << QStringList{"18.04.2026 (Sa) § 16 JArbSchG: Arbeit am Samstag",
                       "19.04.2026 (So) § 15 JArbSchG: 6 Arbeitstage in der Woche 13.04.2026–19.04.2026 statt "
                       "höchstens 5"};
    QTest::newRow("mother: 8:30") << mother << QStringList{"15.04.2026 08:00-12:00", "15.04.2026 12:30-17:00"}
                                  << "04.2026" << QStringList{};
    QTest::newRow("mother: 8:31") << mother << QStringList{"15.04.2026 08:00-12:00", "15.04.2026 12:30-17:01"}
                                  << "04.2026"
                                  << QStringList{"15.04.2026 (Mi) § 4 MuSchG: 8:31 Arbeit statt höchstens 8:30"};
    // 12 days of 7:30 make 90:00. The extra minute brings the last day to 7:31, still under 8:30,
    // so only the double week is reported, on its closing Sunday.
    QTest::newRow("mother: 90:01 in a double week")
        << mother
        << everyWeekday(QDate(2026, 4, 13), QDate(2026, 4, 25), {"08:00-12:00", "12:30-16:00"}) +
               QStringList{"25.04.2026 16:00-16:01"}
        << "04.2026"
        << QStringList{"26.04.2026 (So) § 4 MuSchG: 90:01 Arbeit in der Doppelwoche 13.04.2026–26.04.2026 statt "
                       "höchstens 90:00"};
    // 19:00 to 05:59 is 10:59, and the minute before 06:00 is night work. Unlike in the young
    // profile, the Saturday brings no line.
    QTest::newRow("mother: rest, night, Sunday")
        << mother << QStringList{"04.04.2026 11:00-15:00", "04.04.2026 15:30-19:00", "05.04.2026 05:59-08:00"}
        << "04.2026"
        << QStringList{"05.04.2026 (So) § 4 MuSchG: Ruhezeit 10:59 statt 11:00",
                       "05.04.2026 (So) § 5 MuSchG: 0:01 Arbeit zwischen 20:00 und 06:00",
                       "05.04.2026 (So) § 6 MuSchG: Arbeit am Sonntag"};
}

void TestLawCheck::profiles()
{
    QFETCH(Profile, profile);
    QFETCH(QStringList, records);
    QFETCH(QString, period);
    QFETCH(QStringList, expected);
    QCOMPARE(findings(records, period, Check{profile, false, QTime(0, 0), "BY"}), expected);
}

void TestLawCheck::profileHoldsFromItsDate()
{
    ProtectionProfiles profiles;
    // All three days have 8:30, above the 8:00 of the young and below the 10:00 of adults. 31.03.
    // lies before the first entry and passes; 01.04. and 01.05. are the very days on which an
    // entry starts and already follow it.
    profiles.add(QDate(2026, 4, 1), Profile::Young);
    profiles.add(QDate(2026, 5, 1), Profile::Adults);
    const QStringList days{"31.03.2026 08:00-12:00", "31.03.2026 12:30-17:00", "01.04.2026 08:00-12:00",
                           "01.04.2026 12:30-17:00", "01.05.2026 08:00-12:00", "01.05.2026 12:30-17:00"};
    QCOMPARE(findings(days, "2026", Check{profiles, false, QTime(0, 0), QString()}, {Kind::DailyMaximum}),
             QStringList{"01.04.2026 (Mi) § 8 JArbSchG: 8:30 Arbeit statt höchstens 8:00"});
}

// Runs without a GUI. The moc output is included after it because the Q_OBJECT class is defined in
// this source and not in a header.
QTEST_GUILESS_MAIN(TestLawCheck)
#include "tst_lawcheck.moc"
