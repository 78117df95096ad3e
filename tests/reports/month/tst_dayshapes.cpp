/*
 * Feeds the same log lines to the flex-time account, the month sheet and the working-time hints,
 * and compares what each makes of them. Records pass through LogRows into FlexBalance, DayBook and
 * WorkdayNotices, and MonthSheet combines a book with the targets from FlexSettings. Further
 * tables cover the opening date of the account, the figures as shown to the user, the missing days
 * of a first month and the change from one weekly plan to the next. Apart from the zone, the tests
 * share nothing, and dates such as today are passed in.
 */
#include "DayBook.h"
#include "DayRule.h"
#include "FlexBalance.h"
#include "FlexSettings.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "SamplePlan.h"
#include "WorkdayNotices.h"

#include <QTimeZone>
#include <QtTest>

namespace {
// Fixed here so that the nights on which the clock changes have the same length on any machine.
const QTimeZone berlin("Europe/Berlin");

LogRows rowsOf(const QStringList& lines)
{
    LogRows rows;
    for (const QString& line : lines)
        rows.appendRecord(LogRecord::split(line, QStringLiteral(";")));
    return rows;
}
} // namespace

// One table of day shapes, each read by every reader of the log: the account, the month view and
// timesheet, and the working-time hints. They must agree on the day, its overtime and its time.
class TestDayShapes : public QObject {
    Q_OBJECT

private slots:
    void everyReaderAgrees_data();
    void everyReaderAgrees();
    void openingDateOnANight_data();
    void openingDateOnANight();
    void shownFigures_data();
    void shownFigures();
    void firstMonthHasNoWallOfMissingDays();
    void planPeriodBoundaries_data();
    void planPeriodBoundaries();
};

void TestDayShapes::everyReaderAgrees_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("overtime");
    QTest::addColumn<int>("present");

    // The two records book -3:30 and +4:30, together 60 minutes. The presence agrees: 4:00 and
    // 4:30 make 510 minutes, 60 above a target of 450.
    QTest::newRow("lunch break") << QStringList{"14.10.2004 (Do);08:00:00;12:00:00;-3:30;",
                                                "14.10.2004 (Do);12:30:00;17:00:00;+4:30;"}
                                 << QDate(2004, 10, 14) << 60 << 510;
    // A night is logged under the date it ended and belongs to the day before, here the 14th.
    QTest::newRow("a night") << QStringList{"15.10.2004 (Fr);22:00:00;06:00:00;+0:30;"} << QDate(2004, 10, 14) << 30
                             << 480;
    // The clock skips an hour in this night, so 22:00 to 06:00 lasts 7 hours: 420 minutes, 30
    // short of the target. The autumn night below gains an hour and lasts 540.
    QTest::newRow("spring night") << QStringList{"26.03.2006 (So);22:00:00;06:00:00;-0:30;"} << QDate(2006, 3, 25)
                                  << -30 << 420;
    QTest::newRow("autumn night") << QStringList{"31.10.2004 (So);22:00:00;06:00:00;+1:30;"} << QDate(2004, 10, 30)
                                  << 90 << 540;
    // The clock was set back below the arrival: the day stays on its date, a short day.
    QTest::newRow("clock set back") << QStringList{"14.10.2004 (Do);08:00:00;07:30:00;-7:30;"}
                                    << QDate(2004, 10, 14) << -450 << 0;
    // Here the going time is also earlier than the arrival, but the logged -3:30 fits a night of 4
    // hours: 240 - 450 = -210. In the row above, a night of 23:30 would have booked +16:00, while
    // the logged -7:30 fits no time at all.
    QTest::newRow("recovered night") << QStringList{"14.10.2004 (Do);22:00:00;02:00:00;-3:30;"}
                                     << QDate(2004, 10, 13) << -210 << 240;
}

void TestDayShapes::everyReaderAgrees()
{
    QFETCH(QStringList, log);
    QFETCH(QDate, day);
    QFETCH(int, overtime);
    QFETCH(int, present);
    const LogRows rows = rowsOf(log);

    FlexBalance account;
    account.addRecords(rows);
    // Zero up to the day before and the full amount on the day itself together pin down the day of
    // booking. The total alone would not show a night booked on the wrong date.
    QCOMPARE(account.upTo(day.addDays(-1)), qint64(0));
    QCOMPARE(account.upTo(day), qint64(overtime));

    const DayBook book(rowsOf(log), 0, {}, DayRule(), berlin);
    // Forty days on is past the end of the month for any day in it, so the whole month counts as
    // past.
    const MonthSheet sheet(book, MonthTargets(FlexSettings().targets(), QStringLiteral("7.5")), day.year(),
                           day.month(), day.addDays(40));
    const MonthSheet::Row& row = sheet.rows().at(day.day() - 1);
    QCOMPARE(row.entries.size(), log.size());
    QCOMPARE(row.overtimeMinutes, qint64(overtime));
    QCOMPARE(row.presentMinutes, qint64(present));

    // A day with a break can give more than one stint, and each one reported must name the day on
    // which the other readers booked the record.
    for (const WorkdayNotices::Stint& stint : WorkdayNotices::stints(rows, berlin))
        QCOMPARE(stint.day, day);
}

void TestDayShapes::openingDateOnANight_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("counts");

    // The account opens on 15.10.2004; the day before stays outside, in the account and the month.
    QTest::newRow("the night before, dated by its go") << "15.10.2004 (Fr);22:00:00;06:00:00;+0:30;" << false;
    QTest::newRow("the opening day itself") << "15.10.2004 (Fr);08:00:00;16:30:00;+1:00;" << true;
    QTest::newRow("the last day before") << "14.10.2004 (Do);08:00:00;16:30:00;+1:00;" << false;
    QTest::newRow("the night of the opening day") << "16.10.2004 (Sa);22:00:00;06:00:00;+0:30;" << true;
}

void TestDayShapes::openingDateOnANight()
{
    QFETCH(QString, record);
    QFETCH(bool, counts);
    const QDate opening(2004, 10, 15);
    FlexBalance account(0, opening);
    account.addRecords(rowsOf({record}));
    // The expected minutes are read from the record's own fields, date, come, go and overtime, so
    // the table has to say just whether the record counts: +0:30 gives 30 if it does and 0 if not.
    const qint64 overtime = DayRule().entry(record.section(u';', 0, 0), record.section(u';', 1, 1),
                                            record.section(u';', 2, 2), record.section(u';', 3, 3))
                                .overtimeMinutes;
    QCOMPARE(account.total(), counts ? overtime : 0);

    const DayBook book(rowsOf({record}), 0, opening, DayRule(), berlin);
    const MonthSheet sheet(book, MonthTargets(FlexSettings().targets(), QStringLiteral("7.5")), 2004, 10,
                           QDate(2004, 11, 30));
    QCOMPARE(sheet.totals().overtimeMinutes, counts ? overtime : 0);
}

void TestDayShapes::shownFigures_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<bool>("plan");
    QTest::addColumn<QDate>("day");
    // Anwesend, Soll and Überstunden of the day's row, and the month's Soll.
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("monthTarget");

    // October 2005 has 20 working days: 3 October is a holiday.
    QTest::newRow("seconds that make a minute")
        << QStringList{"04.10.2005 (Di);08:00:00;12:00:30;-3:29;", "04.10.2005 (Di);12:30:00;17:00:30;+4:30;"} << "7.5"
        << false << QDate(2005, 10, 4) << QStringList{"8:31", "7:30", "+1:01"} << "150:00";
    // One second less gives 8:30:59, which is shown as 8:30: an unfinished minute is dropped, not
    // rounded up.
    QTest::newRow("a second short of a minute")
        << QStringList{"04.10.2005 (Di);08:00:00;12:00:29;-3:29;", "04.10.2005 (Di);12:30:00;17:00:30;+4:29;"} << "7.5"
        << false << QDate(2005, 10, 4) << QStringList{"8:30", "7:30", "+1:00"} << "150:00";
    // 7.6 hours are 456 minutes, shown as 7:36, and 20 working days make 152:00. Fractions like
    // this and 8.4 would show if minutes were lost on the way from the text to the target.
    QTest::newRow("7.6 h") << QStringList{"04.10.2005 (Di);08:00:00;15:36:00;+0:00;"} << "7.6" << false
                           << QDate(2005, 10, 4) << QStringList{"7:36", "7:36", "+0:00"} << "152:00";
    QTest::newRow("8.4 h") << QStringList{"04.10.2005 (Di);08:00:00;16:24:00;+0:00;"} << "8.4" << false
                           << QDate(2005, 10, 4) << QStringList{"8:24", "8:24", "+0:00"} << "168:00";
    QTest::newRow("7.75 h") << QStringList{"04.10.2005 (Di);08:00:00;15:45:00;+0:00;"} << "7.75" << false
                            << QDate(2005, 10, 4) << QStringList{"7:45", "7:45", "+0:00"} << "155:00";
    // With the plan off the clock charges the hours field on any day it runs.
    QTest::newRow("a Saturday, plan off") << QStringList{"08.10.2005 (Sa);08:00:00;12:00:00;-3:30;"} << "7.5" << false
                                          << QDate(2005, 10, 8) << QStringList{"4:00", "7:30", "-3:30"} << "157:30";
    QTest::newRow("a holiday, plan off") << QStringList{"03.10.2005 (Mo);08:00:00;12:00:00;-3:30;"} << "7.5" << false
                                         << QDate(2005, 10, 3) << QStringList{"4:00", "7:30", "-3:30"} << "157:30";
    QTest::newRow("a Saturday not worked, plan off")
        << QStringList{"07.10.2005 (Fr);08:00:00;15:30:00;+0:00;"} << "7.5" << false << QDate(2005, 10, 8)
        << QStringList{"", "0:00", ""} << "150:00";
    // The plan: 8 h Monday to Thursday, 5 h Friday, 4 h Saturday; 168 h in the month.
    QTest::newRow("a Saturday, plan on") << QStringList{"08.10.2005 (Sa);08:00:00;12:00:00;+0:00;"} << "7.5" << true
                                         << QDate(2005, 10, 8) << QStringList{"4:00", "4:00", "+0:00"} << "168:00";
    QTest::newRow("a Sunday, plan on") << QStringList{"09.10.2005 (So);10:00:00;12:00:00;+2:00;"} << "7.5" << true
                                       << QDate(2005, 10, 9) << QStringList{"2:00", "0:00", "+2:00"} << "168:00";
    QTest::newRow("a holiday, plan on") << QStringList{"03.10.2005 (Mo);08:00:00;12:00:00;+4:00;"} << "7.5" << true
                                        << QDate(2005, 10, 3) << QStringList{"4:00", "0:00", "+4:00"} << "168:00";
    // Nobody was present, so the first figure stays empty, but there is a record, so the overtime
    // is shown as +0:00 and not left blank.
    QTest::newRow("a whole-day absence") << QStringList{"05.10.2005 (Mi);;;+0:00;Urlaub"} << "8.4" << false
                                         << QDate(2005, 10, 5) << QStringList{"", "8:24", "+0:00"} << "168:00";
}

void TestDayShapes::shownFigures()
{
    QFETCH(QStringList, log);
    QFETCH(QString, hours);
    QFETCH(bool, plan);
    QFETCH(QDate, day);
    QFETCH(QStringList, row);
    QFETCH(QString, monthTarget);

    FlexSettings settings;
    settings.plans = PlanPeriods(samplePlan(plan));
    const DayBook book(rowsOf(log), 0, {}, DayRule(), berlin);
    const MonthSheet sheet(book, MonthTargets(settings.targets(), hours), day.year(), day.month(), day.addDays(40));
    const MonthSheet::Row& shown = sheet.rows().at(day.day() - 1);
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separate arguments of QCOMPARE. The empty texts tell a day without work or without a record
    // from one whose figure is zero.
    QCOMPARE((QStringList{shown.worked ? MonthSheet::durationText(shown.presentMinutes) : QString(),
                          MonthSheet::durationText(shown.targetMinutes),
                          shown.entries.isEmpty() ? QString() : MonthSheet::signedText(shown.overtimeMinutes)}),
             row);
    QCOMPARE(MonthSheet::durationText(sheet.totals().targetMinutes), monthTarget);
}

void TestDayShapes::firstMonthHasNoWallOfMissingDays()
{
    // A new user starts on Wednesday 13 October: the working days before are not missing.
    const DayBook book(rowsOf({"13.10.2004 (Mi);08:00:00;16:30:00;+1:00;"}), 0, {}, DayRule(), berlin);
    const MonthSheet sheet(book, MonthTargets(FlexSettings().targets(), QStringLiteral("7.5")), 2004, 10,
                           QDate(2004, 10, 20));
    QList<int> missing;
    for (const MonthSheet::Row& row : sheet.rows()) {
        if (row.missing)
            missing << row.date.day();
    }
    // The 16th and 17th are a weekend, and the 20th is today and not over, which leaves these four
    // days between the first record and today.
    QCOMPARE(missing, (QList<int>{14, 15, 18, 19}));
}

void TestDayShapes::planPeriodBoundaries_data()
{
    QTest::addColumn<bool>("addedAgain");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<bool>("workingDay");

    // From Thursday 1 April 2027 four days of 8 h replace five of 7.5 h; added again for the same
    // date, 6 h Monday to Friday replace those.
    QTest::newRow("a Friday before") << false << QDate(2027, 3, 19) << 450.0 << true;
    QTest::newRow("the last day before") << false << QDate(2027, 3, 31) << 450.0 << true;
    QTest::newRow("the first day") << false << QDate(2027, 4, 1) << 480.0 << true;
    QTest::newRow("the Friday after") << false << QDate(2027, 4, 2) << 0.0 << false;
    QTest::newRow("a Monday after") << false << QDate(2027, 4, 5) << 480.0 << true;
    QTest::newRow("added again: the last day before") << true << QDate(2027, 3, 31) << 450.0 << true;
    QTest::newRow("added again: the first day") << true << QDate(2027, 4, 1) << 360.0 << true;
    QTest::newRow("added again: the Friday after") << true << QDate(2027, 4, 2) << 360.0 << true;
}

void TestDayShapes::planPeriodBoundaries()
{
    QFETCH(bool, addedAgain);
    QFETCH(QDate, date);
    QFETCH(double, minutes);
    QFETCH(bool, workingDay);

    FlexSettings settings;
    settings.plans.first().enabled = true;
    WeeklyPlan fourDays;
    fourDays.enabled = true;
    for (int day = 1; day <= 4; ++day)
        fourDays.setHours(day, QStringLiteral("8"));
    // Friday is set to 0 outright. Such a day must have a target of 0 minutes and must not count
    // as a working day, even though 7.5 hours are passed in when the target is asked for.
    fourDays.setHours(5, QStringLiteral("0"));
    QCOMPARE(settings.plans.add(QDate(2027, 4, 1), fourDays), 1);
    if (addedAgain) {
        WeeklyPlan sixHours;
        sixHours.enabled = true;
        for (int day = 1; day <= 5; ++day)
            sixHours.setHours(day, QStringLiteral("6"));
        // A second plan for the same date takes the place of the first: the call returns 1 again,
        // and there are still two periods, not three.
        QCOMPARE(settings.plans.add(QDate(2027, 4, 1), sixHours), 1);
    }
    QCOMPARE(settings.plans.periods().size(), 2);
    // Taken after the plans are complete, so the targets are sure to reflect both calls to add().
    const DayTargets targets = settings.targets();
    QCOMPARE(targets.minutes(date, QStringLiteral("7.5")), minutes);
    QCOMPARE(targets.isWorkingDay(date, QStringLiteral("7.5")), workingDay);
}

QTEST_GUILESS_MAIN(TestDayShapes)
#include "tst_dayshapes.moc"
