/*
 * Corrects one come or go time in a small log through TimeCorrection::apply, then checks the
 * overtime column and the days reported. The table-driven test stays within one day; the other
 * moves a record across the day change, so two days are touched. Both build their rows with rowsOf
 * and read the shares back with overtimeColumn. Shares are texts in hours and minutes, while
 * before and after are the day's sums in minutes: -3:30 and +4:00 make 30.
 */
#include "DayRule.h"
#include "LogRows.h"
#include "TimeCorrection.h"

#include <QTimeZone>
#include <QtTest>

// A come or go time corrected in the table: the day's records get their shares again on the target
// the day was charged, and days the user set by hand or whose times cannot be read keep theirs.
class TestTimeCorrection : public QObject {
    Q_OBJECT

private slots:
    void dayGetsItsSharesAgain_data();
    void dayGetsItsSharesAgain();
    void recordMovedToAnotherDayTakesItsTargetAlong();
};

namespace {
const QTimeZone berlin("Europe/Berlin");

// Fields are date, come, go, overtime and a text. The split keeps empty parts, so a leave record
// without times still has its overtime at index 3.
LogRows rowsOf(const QStringList& lines)
{
    LogRows rows;
    for (const QString& line : lines)
        rows.appendRecord(line.split(QLatin1Char(';')));
    return rows;
}

QStringList overtimeColumn(const LogRows& rows)
{
    QStringList result;
    for (int row = 0; row < rows.rowCount(); ++row)
        result << rows.field(row, LogRows::overtimeColumn);
    return result;
}
} // namespace

using Outcome = TimeCorrection::Outcome;

void TestTimeCorrection::dayGetsItsSharesAgain_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("setByHand");
    QTest::addColumn<bool>("legalBreaks");
    QTest::addColumn<QStringList>("overtime");
    QTest::addColumn<int>("outcome");
    // Row data must have exactly the column's type, hence the qint64 and int wrappers below; a
    // bare -240 would not fit here.
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");

    // 08:00:01 to 11:30 is 3:29:59, written as -4:00 because seconds are cut. The target must
    // still come back as 7:30: from 07:45 the stint is 3:45, which leaves -3:45, or -225.
    const QStringList monday = {"04.10.2004 (Mo);08:00:01;11:30:00;-4:00;a"};
    QTest::newRow("earlier come") << monday << 0 << 1 << "07:45:00" << false << false << QStringList{"-3:45"}
                                  << int(Outcome::Reshared) << qint64(-240) << qint64(-225);
    // The target was 7:30 whatever the settings say now: read back from the record.
    QTest::newRow("go past the target") << monday << 0 << 2 << "17:00:01" << false << false << QStringList{"+1:30"}
                                        << int(Outcome::Reshared) << qint64(-240) << qint64(90);
    // The day's first stint carries the target and the next counts in full: 4:00 less 7:30 is
    // -3:30, then +4:00, together 30. The days on either side must keep their shares.
    const QStringList split = {
        "03.10.2004 (So);09:00:00;17:00:00;+1:00;before", "04.10.2004 (Mo);08:00:00;12:00:00;-3:30;morning",
        "04.10.2004 (Mo);12:30:00;16:30:00;+4:00;afternoon", "05.10.2004 (Di);08:00:00;15:00:00;-0:30;after"};
    QTest::newRow("second stint longer") << split << 2 << 2 << "17:00:00" << false << false
                                         << QStringList{"+1:00", "-3:30", "+4:30", "-0:30"} << int(Outcome::Reshared)
                                         << qint64(30) << qint64(60);
    // Now the stint carrying the target grows: 4:30 less 7:30 is -3:00, and with the +4:00 left as
    // it was the day stands at 60.
    QTest::newRow("first stint earlier") << split << 1 << 1 << "07:30:00" << false << false
                                         << QStringList{"+1:00", "-3:00", "+4:00", "-0:30"} << int(Outcome::Reshared)
                                         << qint64(30) << qint64(60);
    // The last character is the letter O, not a zero.
    QTest::newRow("time that does not parse")
        << split << 2 << 2 << "16:3O" << false << false << QStringList{"+1:00", "-3:30", "+4:00", "-0:30"}
        << int(Outcome::Unreadable) << qint64(30) << qint64(30);
    // The new come time is readable, but the other record's go time is not, and that alone keeps
    // both shares.
    QTest::newRow("another record of the day does not parse")
        << QStringList{"04.10.2004 (Mo);08:00:00;12:00:00;-3:30;a", "04.10.2004 (Mo);12:30;?;+4:00;b"} << 0 << 1
        << "07:00:00" << false << false << QStringList{"-3:30", "+4:00"} << int(Outcome::Unreadable) << qint64(30)
        << qint64(30);
    QTest::newRow("set by hand") << split << 2 << 2 << "17:00:00" << true << false
                                 << QStringList{"+1:00", "-3:30", "+4:00", "-0:30"} << int(Outcome::SetByHand)
                                 << qint64(30) << qint64(30);
    // Past six hours the law's half hour comes off the longer day.
    QTest::newRow("legal breaks") << QStringList{"04.10.2004 (Mo);08:00:00;14:00:00;-1:30;a"} << 0 << 2 << "15:00:00"
                                  << false << true << QStringList{"-1:00"} << int(Outcome::Reshared) << qint64(-90)
                                  << qint64(-60);
    // Half a day's leave credits half the target: written first it owes the other half.
    QTest::newRow("half day's leave first")
        << QStringList{"04.10.2004 (Mo);;;-3:45;Urlaub (halber Tag)", "04.10.2004 (Mo);08:00:00;12:00:00;+4:00;a"} << 1
        << 2 << "12:30:00" << false << false << QStringList{"-3:45", "+4:30"} << int(Outcome::Reshared) << qint64(15)
        << qint64(45);
    // With the work first, the work owes the whole target, 4:30 less 7:30, and the leave's 3:45 is
    // a plain credit. The sum is 45 in either order.
    QTest::newRow("half day's leave after")
        << QStringList{"04.10.2004 (Mo);08:00:00;12:00:00;-3:30;a", "04.10.2004 (Mo);;;+3:45;Urlaub (halber Tag)"} << 0
        << 2 << "12:30:00" << false << false << QStringList{"-3:00", "+3:45"} << int(Outcome::Reshared) << qint64(15)
        << qint64(45);
}

void TestTimeCorrection::dayGetsItsSharesAgain()
{
    QFETCH(QStringList, log);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(bool, setByHand);
    QFETCH(bool, legalBreaks);
    LogRows rows = rowsOf(log);
    const DayRule rule;
    const QSet<QDate> handSet = setByHand ? QSet<QDate>{QDate(2004, 10, 4)} : QSet<QDate>();
    QHash<QDate, double> targets;
    const QList<TimeCorrection::Day> days =
        TimeCorrection::apply(rows, row, column, value, rule, berlin, legalBreaks, handSet, targets);
    // Holds for the refused cases too: the typed text lands in the row even where no share
    // changes.
    QCOMPARE(rows.field(row, column), value);
    QTEST(overtimeColumn(rows), "overtime");
    QCOMPARE(days.size(), 1);
    QCOMPARE(days.first().day, QDate(2004, 10, 4));
    QTEST(int(days.first().outcome), "outcome");
    QTEST(days.first().before, "before");
    QTEST(days.first().after, "after");
}

void TestTimeCorrection::recordMovedToAnotherDayTakesItsTargetAlong()
{
    // Past the day change at 04:00, an arrival at 03:00 belongs to the day before.
    LogRows rows =
        rowsOf({"04.10.2004 (Mo);22:00:00;23:00:00;-6:30;evening", "05.10.2004 (Di);05:00:00;13:00:00;+0:30;shift"});
    const DayRule rule(QTime(4, 0));
    QHash<QDate, double> targets;
    const QList<TimeCorrection::Day> days =
        TimeCorrection::apply(rows, 1, 1, QStringLiteral("03:00:00"), rule, berlin, false, {}, targets);
    // The day the record left comes first, then the day it joined.
    QCOMPARE(days.size(), 2);
    QCOMPARE(days.at(0).day, QDate(2004, 10, 5));
    QCOMPARE(days.at(1).day, QDate(2004, 10, 4));
    QCOMPARE(days.at(1).outcome, Outcome::Reshared);
    // Monday 22:00-23:00 and 03:00-13:00: eleven hours on the one target of 7:30.
    QCOMPARE(overtimeColumn(rows), QStringList({"-6:30", "+10:00"}));
    // -390 and 600 minutes leave 210.
    QCOMPARE(days.at(1).after, qint64(210));
}

QTEST_GUILESS_MAIN(TestTimeCorrection)
#include "tst_timecorrection.moc"
