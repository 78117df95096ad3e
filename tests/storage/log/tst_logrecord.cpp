/*
 * Checks how the fields of a record become one line and come back from it. Where joining fields
 * plainly would make the line split differently, join() puts the field in quotes and doubles the
 * quotes inside, and split() undoes that. The round trip runs both directions on the same data,
 * while the split tests cover lines that join() would not write but a file may hold.
 */
#include "LogRecord.h"

#include <QTest>

class TestLogRecord : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void split_data();
    void split();
    void lineEndsBecomeSpaces();
};

void TestLogRecord::roundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line");

    // No field needs quotes here, so the line is the fields with the separator between them.
    QTest::newRow("plain") << QStringList{"14.10.2004 (Do)", "08:00:00", "16:45:10", "+1:15", "Arbeit"} << ";"
                           << "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Arbeit";
    // Five empty fields leave four separators: the number of fields survives even if nothing is in
    // them.
    QTest::newRow("empty fields") << QStringList{"", "", "", "", ""} << ";"
                                  << ";;;;";
    // Unquoted, this line would split into three fields instead of two.
    QTest::newRow("separator in a field") << QStringList{"a", "Kunde; Projekt"} << ";"
                                          << "a;\"Kunde; Projekt\"";
    // A quote at the start would be read as an opening one, so the field is quoted and its own
    // quotes are doubled: two quotes become four, plus one at either end.
    QTest::newRow("leading quote") << QStringList{"\"zitiert\"", "b"} << ";"
                                   << "\"\"\"zitiert\"\"\";b";
    // Only a leading quote has a meaning to split(), so one further inside needs no quoting.
    QTest::newRow("inner quote stays plain") << QStringList{"5\" Diskette", "b"} << ";"
                                             << "5\" Diskette;b";
    // Four quotes: the opening one, the doubled one of the field and the closing one.
    QTest::newRow("lone quote") << QStringList{"\"", ""} << ";"
                                << "\"\"\"\";";
    QTest::newRow("long separator in a field") << QStringList{"a<->b", "c"} << "<->"
                                               << "\"a<->b\"<->c";
    // The field's end and the separator would form a separator one character early.
    QTest::newRow("field ends like the separator starts") << QStringList{"a-", "b"} << "--"
                                                          << "\"a-\"--b";
    // Unquoted, the line would be x-+-+-y, whose first "-+-" starts right after the x and would
    // cut the field to "x".
    QTest::newRow("field ends in part of a long separator") << QStringList{"x-+", "y"} << "-+-"
                                                            << "\"x-+\"-+-y";
    // No quotes are needed: in a---b the first "--" stands right after the a, so the split gives
    // "a" and "-b".
    QTest::newRow("next field starts like the separator ends") << QStringList{"a", "-b"} << "--"
                                                               << "a---b";
}

void TestLogRecord::roundTrip()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, separator);
    QFETCH(QString, line);
    QCOMPARE(LogRecord::join(fields, separator), line);
    // The way back has to restore the fields exactly, including quotes and empty ones.
    QCOMPARE(LogRecord::split(line, separator), fields);
}

void TestLogRecord::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fields");

    // A separator at the end opens one more, empty field, so a;b; has three.
    QTest::newRow("separator at the end") << "a;b;"
                                          << ";" << QStringList{"a", "b", ""};
    QTest::newRow("quoted field at the end") << "a;\"b;c\";"
                                             << ";" << QStringList{"a", "b;c", ""};
    // Without a closing quote the opening one is plain text, and the separator after it splits as
    // usual.
    QTest::newRow("unclosed quote read as it stands") << "\"a;b"
                                                      << ";" << QStringList{"\"a", "b"};
    // A closing quote counts only in front of a separator or the line's end; with an x behind it
    // the field keeps both its quotes.
    QTest::newRow("text after the closing quote") << "\"a\"x;b"
                                                  << ";" << QStringList{"\"a\"x", "b"};
    // An empty separator would match at each position, so the line stays one field.
    QTest::newRow("empty separator") << "a;b"
                                     << "" << QStringList{"a;b"};
    // An empty line is one empty field, not an empty list.
    QTest::newRow("empty line") << ""
                                << ";" << QStringList{""};
}

void TestLogRecord::split()
{
    QFETCH(QString, line);
    QFETCH(QString, separator);
    QFETCH(QStringList, fields);
    QCOMPARE(LogRecord::split(line, separator), fields);
}

void TestLogRecord::lineEndsBecomeSpaces()
{
    // CR LF turns into one space and not two, and a lone LF or CR into one as well, so a field
    // cannot break its record into two lines.
    QCOMPARE(LogRecord::join({"eins\r\nzwei\ndrei\rvier", "b"}, ";"), QString("eins zwei drei vier;b"));
}

QTEST_GUILESS_MAIN(TestLogRecord)
#include "tst_logrecord.moc"
