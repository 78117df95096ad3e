/*
 * These tests append, edit, insert, move and remove log rows of five text fields, and add up their
 * overtime. After a change, texts() turns the whole store into one text per row with the fields
 * joined by a bar, so damage to a neighbouring row shows as well. The mark of a row is checked
 * separately, because it does not appear in that text.
 */
#include "LogRows.h"
#include "RowTexts.h"

#include <QTest>

namespace {
// Only the middle row has negative overtime, so its mark shows whether marks stay with their rows.
LogRows threeRows()
{
    LogRows rows;
    rows.appendRecord({"a", "b", "c", "+1:00", "x"});
    rows.appendRecord({"d", "e", "f", "-0:30", "y"});
    rows.appendRecord({"g", "h", "i", "+2:00", "z"});
    return rows;
}
} // namespace

class TestLogRows : public QObject {
    Q_OBJECT

private slots:
    void recordsKeepFiveFieldsAndMark_data();
    void recordsKeepFiveFieldsAndMark();
    void editingShiftsOnlyThatCell();
    void insertRemoveAndMove();
    void overtimeSum();
};

void TestLogRows::recordsKeepFiveFieldsAndMark_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mark");

    const int none = int(LogRows::Mark::None);
    const int negative = int(LogRows::Mark::Negative);
    const int positive = int(LogRows::Mark::Positive);
    QTest::newRow("day") << QStringList{"14.10.2004 (Do)", "08:00:00", "16:45:10", "+1:15", "Arbeit"}
                         << "14.10.2004 (Do)|08:00:00|16:45:10|+1:15|Arbeit" << positive;
    // The sixth and seventh fields are dropped.
    QTest::newRow("fields after the fifth")
        << QStringList{"1", "2", "3", "-0:15", "5", "6", "7"} << "1|2|3|-0:15|5" << negative;
    // The sign in the text decides the mark, not the value: minus zero still counts as negative.
    QTest::newRow("negative zero") << QStringList{"1", "2", "3", "-0:00", "5"} << "1|2|3|-0:00|5" << negative;
    // Three fields are padded with empty ones to five. With no fourth field the mark is None,
    // whereas a fourth field that is present but empty gives Positive in the next row.
    QTest::newRow("no overtime field") << QStringList{"01.02.2004", "", "16:00:00"} << "01.02.2004||16:00:00||" << none;
    QTest::newRow("empty overtime") << QStringList{"1", "2", "3", ""} << "1|2|3||" << positive;
    QTest::newRow("no time") << QStringList{"1", "2", "3", "abc", ""} << "1|2|3|abc|" << positive;
    QTest::newRow("nothing") << QStringList{} << "||||" << none;
}

void TestLogRows::recordsKeepFiveFieldsAndMark()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, stored);
    QFETCH(int, mark);
    LogRows rows;
    rows.appendRecord(fields);
    QCOMPARE(texts(rows), QStringList{stored});
    QCOMPARE(int(rows.mark(0)), mark);
}

void TestLogRows::editingShiftsOnlyThatCell()
{
    LogRows rows = threeRows();
    // One field grows, one becomes empty and one changes its text, so the fields after each edit
    // have to be found again at their new places.
    rows.setField(1, 0, "longer text");
    rows.setField(1, 4, "");
    rows.setField(1, 3, "+5:00");
    QCOMPARE(texts(rows), (QStringList{"a|b|c|+1:00|x", "longer text|e|f|+5:00|", "g|h|i|+2:00|z"}));
    // The overtime now reads +5:00, yet the mark is still the one set from -0:30 when the record
    // was appended: setField() leaves marks alone.
    QCOMPARE(rows.mark(1), LogRows::Mark::Negative);

    // Index 3 equals the row count, so the empty row goes to the end.
    rows.insertEmptyRows(3, 1);
    rows.setField(3, 2, "typed");
    QCOMPARE(rows.fields(3), (QStringList{"", "", "typed", "", ""}));
    QCOMPARE(rows.mark(3), LogRows::Mark::None);
}

void TestLogRows::insertRemoveAndMove()
{
    LogRows rows = threeRows();
    rows.insertEmptyRows(1, 2);
    QCOMPARE(texts(rows), (QStringList{"a|b|c|+1:00|x", "||||", "||||", "d|e|f|-0:30|y", "g|h|i|+2:00|z"}));
    // Three rows from index 0 are the first record and both empty rows, which leaves the last two
    // records.
    rows.removeRows(0, 3);
    QCOMPARE(texts(rows), (QStringList{"d|e|f|-0:30|y", "g|h|i|+2:00|z"}));

    rows = threeRows();
    // The second argument is the row's index after the move: the first row ends up last, and the
    // opposite call restores the order.
    rows.moveRow(0, 2);
    QCOMPARE(texts(rows), (QStringList{"d|e|f|-0:30|y", "g|h|i|+2:00|z", "a|b|c|+1:00|x"}));
    rows.moveRow(2, 0);
    QCOMPARE(texts(rows), (QStringList{"a|b|c|+1:00|x", "d|e|f|-0:30|y", "g|h|i|+2:00|z"}));
    QCOMPARE(rows.mark(1), LogRows::Mark::Negative);
}

void TestLogRows::overtimeSum()
{
    LogRows rows;
    QCOMPARE(rows.overtimeMinutes(), qint64(0));
    rows.appendRecord({"a", "b", "c", "+0:30"});
    rows.appendRecord({"a", "b", "c", "-1:15"});
    rows.insertEmptyRows(1, 1);
    rows.appendRecord({"a", "b", "c", "+2:00"});
    // 30 - 75 + 0 + 120 = 75; the empty row in between adds nothing.
    QCOMPARE(rows.overtimeMinutes(), qint64(75));

    LogRows large;
    for (int i = 0; i < 3; ++i)
        large.appendRecord({"a", "b", "c", "+2000000000:00"});
    // Three times 2,000,000,000 hours times 60 is 360,000,000,000 minutes. The hours of one row
    // still fit in 32 bits, but its minutes do not, so the product and the sum both need 64.
    QCOMPARE(large.overtimeMinutes(), qint64(360000000000));
}

QTEST_GUILESS_MAIN(TestLogRows)
#include "tst_logrows.moc"
