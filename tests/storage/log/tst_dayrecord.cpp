/*
 * Checks how a day record becomes a line of the log and how the last record is read back from one.
 * Formatting is compared with complete expected lines, appending with the bytes in the file, and
 * reading with the date and come time of the record returned. Each case works in a temporary
 * directory that init() renews, with German as the default locale. A log that yields no record is
 * expected to give an invalid date, not an error.
 */
#include "DayRecord.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestDayRecord : public QObject {
    Q_OBJECT

private slots:
    void init();
    void line_data();
    void line();
    void appendsToTheLog();
    void lastRecord_data();
    void lastRecord();
    void lastRecordOfAFifoDoesNotBlock();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestDayRecord::init()
{
    // line() and appendTo() are given no locale, while the expected lines hold German day names
    // such as Do and So. The default is set here so that the result does not depend on the
    // machine's settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
}

void TestDayRecord::line_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("line");
    QTest::newRow("example") << QDate(2004, 10, 14) << ";"
                             << "Schwer gearbeitet..."
                             << "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n";
    // Day and month keep two digits, so 1 February becomes 01.02.2004 and the date column has a
    // constant width.
    QTest::newRow("one-digit day and month") << QDate(2004, 2, 1) << ";"
                                             << "Job"
                                             << "01.02.2004 (So);08:00:00;16:45:10;+1:15;Job\n";
    // The separator may be longer than one character and is inserted as it stands, blanks
    // included.
    QTest::newRow("configured separator") << QDate(2004, 10, 14) << " | "
                                          << "Job"
                                          << "14.10.2004 (Do) | 08:00:00 | 16:45:10 | +1:15 | Job\n";
    // Without the quotes the job a;b would be read back as two fields.
    QTest::newRow("separator in the job is quoted") << QDate(2004, 10, 14) << ";"
                                                    << "a;b"
                                                    << "14.10.2004 (Do);08:00:00;16:45:10;+1:15;\"a;b\"\n";
}

void TestDayRecord::line()
{
    QFETCH(QDate, date);
    QFETCH(QString, separator);
    QFETCH(QString, job);
    QFETCH(QString, line);
    const DayRecord record{date, QStringLiteral("08:00:00"), QStringLiteral("16:45:10"), QStringLiteral("+1:15"), job};
    QCOMPARE(record.line(separator), line);
}

void TestDayRecord::appendsToTheLog()
{
    const QString path = dir->filePath(QStringLiteral("times.csv"));
    const DayRecord first{QDate(2004, 10, 13), "08:00:00", "16:45:10", "+1:15", "Mittwoch"};
    const DayRecord second{QDate(2004, 10, 14), "08:30:00", "17:00:00", "+1:00", "Donnerstag"};
    QVERIFY(first.appendTo(path, QStringLiteral(";"), {}));
    QVERIFY(second.appendTo(path, QStringLiteral(";"), {}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must be exactly the two lines joined: line() already ends with a line feed, so
    // appendTo() may add neither another one nor a heading.
    QCOMPARE(file.readAll(), (first.line(";") + second.line(";")).toLatin1());
    QVERIFY(!first.appendTo(dir->filePath(QStringLiteral("missing/times.csv")), QStringLiteral(";"), {}));
}

void TestDayRecord::lastRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("comeTime");
    const QByteArray earlier = "13.10.2004 (Mi);07:00:00;16:00:00;+1:30;a\n";
    const QByteArray last = "14.10.2004 (Do);08:00:00;16:45:10;+1:15;b\n";
    QTest::newRow("last of two") << earlier + last << ";" << QDate(2004, 10, 14) << "08:00:00";
    // Neither a row of bare separators nor a blank line counts as a record, so the search goes on
    // backwards past both.
    QTest::newRow("empty rows after it") << last + ";;;;\n\n"
                                         << ";" << QDate(2004, 10, 14) << "08:00:00";
    QTest::newRow("carriage returns") << QByteArray(earlier + last).replace("\n", "\r\n") << ";" << QDate(2004, 10, 14)
                                      << "08:00:00";
    // chopped(1) removes the final line feed; the unfinished line is still the last record.
    QTest::newRow("last line without line end")
        << earlier + last.chopped(1) << ";" << QDate(2004, 10, 14) << "08:00:00";
    // The 500 earlier lines of 42 bytes put 21000 bytes before the wanted record.
    QTest::newRow("long log read from its end")
        << QByteArray(earlier).repeated(500) + last << ";" << QDate(2004, 10, 14) << "08:00:00";
    QTest::newRow("other separator") << QByteArray("14.10.2004 (Do)--08:00:00--16:45:10--+1:15--b\n") << "--"
                                     << QDate(2004, 10, 14) << "08:00:00";
    // The second line is the separator four times and nothing else. It holds visible characters,
    // yet it is an empty row and must be passed over.
    QTest::newRow("empty row after it, long separator")
        << QByteArray("14.10.2004 (Do) | 08:00:00 | 16:45:10 | +1:15 | b\n |  |  |  | \n") << " | "
        << QDate(2004, 10, 14) << "08:00:00";
    QTest::newRow("empty log") << QByteArray() << ";" << QDate() << QString();
    // The content "no file" is a marker: lastRecord() then writes nothing, so the path does not
    // exist. The expected result is the same as for an empty log.
    QTest::newRow("no log") << QByteArray("no file") << ";" << QDate() << QString();
}

void TestDayRecord::lastRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, separator);
    QFETCH(QDate, date);
    QFETCH(QString, comeTime);
    const QString path = dir->filePath(QStringLiteral("times.csv"));
    if (content != "no file") {
        // The inner block ends the life of the QFile, which flushes and closes it before lastIn()
        // opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const DayRecord record = DayRecord::lastIn(path, separator);
    QCOMPARE(record.date, date);
    QCOMPARE(record.comeTime, comeTime);
}

void TestDayRecord::lastRecordOfAFifoDoesNotBlock()
{
    // Nobody writes into it: an open for reading would wait for ever.
    const QString path = dir->filePath(QStringLiteral("fifo.csv"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // An invalid date is how lastIn() reports that it found no record.
    QVERIFY(!DayRecord::lastIn(path, QStringLiteral(";")).date.isValid());
}

QTEST_GUILESS_MAIN(TestDayRecord)
#include "tst_dayrecord.moc"
