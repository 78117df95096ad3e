#include "DayBook.h"
#include "DayRule.h"
#include "FlexBalance.h"
#include "FlexSettings.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "WorkdayNotices.h"

#include <QTimeZone>
#include <QtTest>

namespace {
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
    void firstMonthHasNoWallOfMissingDays();
    void planChangeKeepsPastTargets();
};

void TestDayShapes::everyReaderAgrees_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("overtime");
    QTest::addColumn<int>("present");

    QTest::newRow("lunch break") << QStringList{"14.10.2004 (Do);08:00:00;12:00:00;-3:30;",
                                                "14.10.2004 (Do);12:30:00;17:00:00;+4:30;"}
                                 << QDate(2004, 10, 14) << 60 << 510;
    QTest::newRow("a night") << QStringList{"15.10.2004 (Fr);22:00:00;06:00:00;+0:30;"} << QDate(2004, 10, 14) << 30
                             << 480;
    QTest::newRow("spring night") << QStringList{"26.03.2006 (So);22:00:00;06:00:00;-0:30;"} << QDate(2006, 3, 25)
                                  << -30 << 420;
    QTest::newRow("autumn night") << QStringList{"31.10.2004 (So);22:00:00;06:00:00;+1:30;"} << QDate(2004, 10, 30)
                                  << 90 << 540;
    // The clock was set back below the arrival: the day stays on its date, a short day.
    QTest::newRow("clock set back") << QStringList{"14.10.2004 (Do);08:00:00;07:30:00;-7:30;"}
                                    << QDate(2004, 10, 14) << -450 << 0;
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
    QCOMPARE(account.upTo(day.addDays(-1)), qint64(0));
    QCOMPARE(account.upTo(day), qint64(overtime));

    const DayBook book(rowsOf(log), 0, {}, DayRule(), berlin);
    const MonthSheet sheet(book, MonthTargets(FlexSettings().targets(), QStringLiteral("7.5")), day.year(),
                           day.month(), day.addDays(40));
    const MonthSheet::Row& row = sheet.rows().at(day.day() - 1);
    QCOMPARE(row.entries.size(), log.size());
    QCOMPARE(row.overtimeMinutes, qint64(overtime));
    QCOMPARE(row.presentMinutes, qint64(present));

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
    const qint64 overtime = DayRule().entry(record.section(u';', 0, 0), record.section(u';', 1, 1),
                                            record.section(u';', 2, 2), record.section(u';', 3, 3))
                                .overtimeMinutes;
    QCOMPARE(account.total(), counts ? overtime : 0);

    const DayBook book(rowsOf({record}), 0, opening, DayRule(), berlin);
    const MonthSheet sheet(book, MonthTargets(FlexSettings().targets(), QStringLiteral("7.5")), 2004, 10,
                           QDate(2004, 11, 30));
    QCOMPARE(sheet.totals().overtimeMinutes, counts ? overtime : 0);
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
    QCOMPARE(missing, (QList<int>{14, 15, 18, 19}));
}

void TestDayShapes::planChangeKeepsPastTargets()
{
    FlexSettings settings;
    settings.plans.first().enabled = true;
    WeeklyPlan fourDays;
    fourDays.enabled = true;
    for (int day = 1; day <= 4; ++day)
        fourDays.setHours(day, QStringLiteral("8"));
    fourDays.setHours(5, QStringLiteral("0"));
    settings.plans.add(QDate(2027, 4, 1), fourDays);
    const DayTargets targets = settings.targets();
    // Friday before and after the change; Monday after it.
    QCOMPARE(targets.minutes(QDate(2027, 3, 19), QStringLiteral("7.5")), 450.0);
    QCOMPARE(targets.minutes(QDate(2027, 4, 2), QStringLiteral("7.5")), 0.0);
    QCOMPARE(targets.minutes(QDate(2027, 4, 5), QStringLiteral("7.5")), 480.0);
    QVERIFY(targets.isWorkingDay(QDate(2027, 3, 19), QStringLiteral("7.5")));
    QVERIFY(!targets.isWorkingDay(QDate(2027, 4, 2), QStringLiteral("7.5")));
}

QTEST_GUILESS_MAIN(TestDayShapes)
#include "tst_dayshapes.moc"
