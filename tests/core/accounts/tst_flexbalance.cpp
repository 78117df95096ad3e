/*
 * Checks the flexitime balance in minutes: an opening value plus the balances of the log's records
 * from a given date on. Most tests feed the same small log to an account and compare its total, or
 * its balance up to a day, with sums worked out by hand. Others compare two ways of reaching one
 * answer, such as a list of days against single questions, or an account used repeatedly against a
 * new one. The remaining ones cover reading the date field, the upper limit of the numbers and the
 * signed text.
 */
#include "FlexBalance.h"
#include "LogRows.h"

#include <QTest>

#include <limits>

namespace {
// Records before the opening date, a worked day, leave, sickness, a Gleittag and a hand-edited line.
LogRows sampleLog()
{
    // In minutes the balances are +150, +75, 0, 0, -450, +45 and +120, together -60. Changing one
    // of them shifts the expected values of several tests.
    LogRows rows;
    rows.appendRecord({"28.02.2025 (Fr)", "08:00:00", "18:00:00", "+2:30", "before the opening"});
    rows.appendRecord({"03.03.2025 (Mo)", "08:00:00", "16:45:10", "+1:15", "Arbeit"});
    rows.appendRecord({"04.03.2025 (Di)", "", "", "+0:00", "Urlaub"});
    rows.appendRecord({"05.03.2025 (Mi)", "", "", "+0:00", "Krank"});
    rows.appendRecord({"06.03.2025 (Do)", "", "", "-7:30", "Gleittag"});
    // Has no readable date, so no opening date can exclude it: its 45 minutes are part of every
    // expected total.
    rows.appendRecord({"irgendwann", "", "", "+0:45", "no date"});
    rows.appendRecord({"01.04.2025 (Di)", "07:00:00", "17:00:00", "+2:00", "next month"});
    return rows;
}
} // namespace

class TestFlexBalance : public QObject {
    Q_OBJECT

private slots:
    void openingDateAndAbsences_data();
    void openingDateAndAbsences();
    void upToADay_data();
    void upToADay();
    void recordsOutOfDateOrder();
    void upToManyDaysAtOnce();
    void answersInAnyOrderAndBetweenRecords();
    void recordDate_data();
    void recordDate();
    void saturatesInsteadOfWrapping();
    void signedText_data();
    void signedText();
};

void TestFlexBalance::openingDateAndAbsences_data()
{
    QTest::addColumn<qint64>("opening");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("total");

    // 1:15 + 0 + 0 - 7:30 + 0:45 + 2:00 = -3:30 from 1 March on; the day before adds 2:30.
    QTest::newRow("every record") << qint64(0) << QDate() << "-1:00";
    // A null date in the row above sets no lower limit; from here on the 150 minutes of 28
    // February drop out.
    QTest::newRow("from 1 March") << qint64(0) << QDate(2025, 3, 1) << "-3:30";
    // The opening date is inclusive: 600 + 75 - 450 + 45 + 120 = 390 minutes. One day later the 75
    // are gone, which leaves 315.
    QTest::newRow("opening on the day of a record") << qint64(600) << QDate(2025, 3, 3) << "+6:30";
    QTest::newRow("from the day after") << qint64(600) << QDate(2025, 3, 4) << "+5:15";
    QTest::newRow("negative opening") << qint64(-90) << QDate(2025, 3, 1) << "-5:00";
    // Only the undated record is left: 60 + 45 = 105 minutes.
    QTest::newRow("after every dated record") << qint64(60) << QDate(2026, 1, 1) << "+1:45";
}

void TestFlexBalance::openingDateAndAbsences()
{
    QFETCH(qint64, opening);
    QFETCH(QDate, from);
    QFETCH(QString, total);

    FlexBalance balance(opening, from);
    balance.addRecords(sampleLog());
    // Compared as text, so a failure shows hours and minutes instead of a bare number of minutes.
    QCOMPARE(FlexBalance::signedText(balance.total()), total);
}

void TestFlexBalance::upToADay_data()
{
    QTest::addColumn<QDate>("lastDay");
    QTest::addColumn<QString>("balance");

    // Opening +10:00 from 1 March; the undated +0:45 counts from the opening on.
    QTest::newRow("before the opening") << QDate(2025, 2, 28) << "+10:00";
    // 600 + 45 = 645 minutes. A day earlier the answer is the bare opening value, without the
    // undated record.
    QTest::newRow("opening day") << QDate(2025, 3, 1) << "+10:45";
    QTest::newRow("after the worked day") << QDate(2025, 3, 3) << "+12:00";
    // 720 - 450 = 270 minutes, which then stays the same until the record of 1 April adds 120.
    QTest::newRow("after the Gleittag") << QDate(2025, 3, 6) << "+4:30";
    QTest::newRow("end of March") << QDate(2025, 3, 31) << "+4:30";
    QTest::newRow("end of April") << QDate(2025, 4, 30) << "+6:30";
}

void TestFlexBalance::upToADay()
{
    QFETCH(QDate, lastDay);
    QFETCH(QString, balance);

    FlexBalance account(600, QDate(2025, 3, 1));
    account.addRecords(sampleLog());
    QCOMPARE(FlexBalance::signedText(account.upTo(lastDay)), balance);
    // A day after all the records has to give the same as the total, undated record included.
    QCOMPARE(account.upTo(QDate(2100, 1, 1)), account.total());
}

void TestFlexBalance::recordsOutOfDateOrder()
{
    // Rows moved in the table: the same records in another order, one day split in two records.
    LogRows rows;
    rows.appendRecord({"01.04.2025 (Di)", "07:00:00", "17:00:00", "+2:00", "next month"});
    rows.appendRecord({"03.03.2025 (Mo)", "08:00:00", "12:00:00", "+1:00", "Arbeit"});
    rows.appendRecord({"06.03.2025 (Do)", "", "", "-7:30", "Gleittag"});
    // The second part of 3 March, behind a later day in the log: 60 + 15 minutes equal the single
    // +1:15 of the sample.
    rows.appendRecord({"03.03.2025 (Mo)", "13:00:00", "13:15:10", "+0:15", "Arbeit"});
    FlexBalance shuffled(600, QDate(2025, 3, 1));
    shuffled.addRecords(rows);
    FlexBalance inOrder(600, QDate(2025, 3, 1));
    inOrder.addRecords(sampleLog());
    // These rows leave out the undated record, so the shuffled account is 45 minutes lower on each
    // of these days.
    for (const QDate& day : {QDate(2025, 3, 3), QDate(2025, 3, 5), QDate(2025, 3, 31), QDate(2025, 4, 1)})
        QCOMPARE(shuffled.upTo(day) + 45, inOrder.upTo(day));
    // The same without the undated 45: 600 before any record, 600 + 75 = 675, then 675 - 450 + 120
    // = 345.
    QCOMPARE(shuffled.upTo(QList<QDate>{QDate(2025, 3, 2), QDate(2025, 3, 3), QDate(2025, 4, 1)}),
             (QList<qint64>{600, 675, 345}));
}

void TestFlexBalance::upToManyDaysAtOnce()
{
    FlexBalance account(600, QDate(2025, 3, 1));
    account.addRecords(sampleLog());
    QList<QDate> days;
    QList<qint64> each;
    // Starts before the opening date and ends after the last record, so the list also covers both
    // stretches in which nothing changes.
    for (QDate day(2025, 2, 20); day <= QDate(2025, 5, 10); day = day.addDays(1)) {
        days << day;
        each << account.upTo(day);
    }
    QCOMPARE(account.upTo(days), each);
}

// The walk over the days goes on from the last answer: an earlier day, or a record added since,
// must not take the balance from there.
void TestFlexBalance::answersInAnyOrderAndBetweenRecords()
{
    const LogRows rows = sampleLog();
    FlexBalance account(600, QDate(2025, 3, 1));
    account.addRecords(rows);
    // Builds a new account for each question, so its answer cannot depend on an earlier one.
    const auto fresh = [&rows](const QDate& day, const QList<std::pair<QDate, qint64>>& added) {
        FlexBalance other(600, QDate(2025, 3, 1));
        other.addRecords(rows);
        for (const auto& [date, minutes] : added)
            other.addRecord(date, minutes);
        return other.upTo(day);
    };
    QList<std::pair<QDate, qint64>> added;
    // Goes forward, then back to 3 March and to a day before the opening, then forward again.
    for (const QDate& day : {QDate(2025, 3, 5), QDate(2025, 3, 31), QDate(2025, 3, 3), QDate(2025, 2, 1),
                             QDate(2025, 3, 6), QDate(2025, 4, 1)})
        QCOMPARE(account.upTo(day), fresh(day, added));
    // A record on the last day walked, one before it and one after it, and one without a date.
    for (const auto& record : {std::pair{QDate(2025, 3, 6), qint64(30)}, std::pair{QDate(2025, 3, 4), qint64(-15)},
                               std::pair{QDate(2025, 3, 20), qint64(45)}, std::pair{QDate(), qint64(7)}}) {
        // Goes to the account in use and to the list for fresh(), so both hold the same records
        // when they are compared.
        account.addRecord(record.first, record.second);
        added << record;
        for (const QDate& day : {QDate(2025, 3, 6), QDate(2025, 3, 31)})
            QCOMPARE(account.upTo(day), fresh(day, added));
    }
    QCOMPARE(account.upTo(QList<QDate>{QDate(2025, 3, 5), QDate(2025, 4, 1)}),
             (QList<qint64>{fresh(QDate(2025, 3, 5), added), fresh(QDate(2025, 4, 1), added)}));
}

void TestFlexBalance::recordDate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QDate>("date");

    // Only the date in front matters: the weekday may be in another language or absent.
    QTest::newRow("day writer") << "14.10.2004 (Do)" << QDate(2004, 10, 14);
    QTest::newRow("other locale") << "14.10.2004 (Thu)" << QDate(2004, 10, 14);
    QTest::newRow("date only") << "01.03.2025" << QDate(2025, 3, 1);
    QTest::newRow("leading space") << " 01.03.2025" << QDate(2025, 3, 1);
    // A day that the calendar lacks gives a null date and is not moved into March.
    QTest::newRow("no such day") << "31.02.2025 (Mo)" << QDate();
    // Day and month need two digits each; a shorter form counts as no date.
    QTest::newRow("short") << "1.3.2025" << QDate();
    QTest::newRow("text") << "Urlaub" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestFlexBalance::recordDate()
{
    QFETCH(QString, field);
    QFETCH(QDate, date);
    QCOMPARE(DayRule::recordDate(field), date);
}

void TestFlexBalance::saturatesInsteadOfWrapping()
{
    // The record adds 60 minutes where only 10 are left, so a plain addition would overflow. Both
    // total() and upTo() have to stop at the maximum.
    FlexBalance balance(std::numeric_limits<qint64>::max() - 10, QDate());
    balance.addRecord(u"01.03.2025 (Sa)", u"", u"", u"+1:00");
    QCOMPARE(balance.total(), std::numeric_limits<qint64>::max());
    QCOMPARE(balance.upTo(QDate(2025, 3, 1)), std::numeric_limits<qint64>::max());
}

void TestFlexBalance::signedText_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "+0:00";
    QTest::newRow("positive") << qint64(754) << "+12:34";
    // The hours are 0 here, so the minus sign cannot come from them and has to be set separately.
    QTest::newRow("negative") << qint64(-30) << "-0:30";
    // Hours run on past 24 and past two digits: 6000 / 60 = 100.
    QTest::newRow("many hours") << qint64(-6000) << "-100:00";
}

void TestFlexBalance::signedText()
{
    QFETCH(qint64, minutes);
    QFETCH(QString, text);
    QCOMPARE(FlexBalance::signedText(minutes), text);
}

QTEST_GUILESS_MAIN(TestFlexBalance)
#include "tst_flexbalance.moc"
