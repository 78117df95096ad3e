/*
 * Checks that records are appended to a log byte for byte, and that a path which cannot serve as a
 * log is refused. The file cases work in a temporary directory that init() renews, so none sees
 * what another wrote. A table-driven test takes its rows from the function of the same name ending
 * in _data, which Qt Test runs first. The date text test touches no file and compares the day name
 * in three locales.
 */
#include "DayLog.h"
#include "LogLock.h"
#include "LogRecord.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class TestDayLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void appendCreatesAndAppends();
    void appendFailures_data();
    void appendFailures();
    void appendStartsOnANewLine_data();
    void appendStartsOnANewLine();
    void appendRefusesWhatIsNoRegularFile_data();
    void appendRefusesWhatIsNoRegularFile();
    void dateTextUsesLocaleWithoutDot_data();
    void dateTextUsesLocaleWithoutDot();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestDayLog::init()
{
    // Qt Test calls init() before each test function and again before each data row. Assigning the
    // new directory destroys the old object, which deletes its files, so fixed names such as
    // times.csv can be reused.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
}

void TestDayLog::appendCreatesAndAppends()
{
    const QString path = dir->filePath(QStringLiteral("times.csv"));
    QVERIFY(DayLog::append(path, QStringLiteral("first;100%;Grüße\n"), {}));
    QVERIFY(DayLog::append(path, QStringLiteral("second\n"), {}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The log is Latin-1: ü and ß are the single bytes fc and df. The literal is split because the
    // following e is a hex digit and would otherwise be read as part of the escape.
    QCOMPARE(file.readAll(), QByteArray("first;100%;Gr\xfc\xdf"
                                        "e\nsecond\n"));
}

void TestDayLog::appendFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name") << QString();
    QTest::newRow("missing directory") << QStringLiteral("missing/times.csv");
    QTest::newRow("a directory") << QStringLiteral(".");
}

void TestDayLog::appendFailures()
{
    QFETCH(QString, name);
    // An empty name goes through unchanged, since filePath() would turn it into a path inside the
    // directory and the row would test something else.
    const QString path = name.isEmpty() ? name : dir->filePath(name);
    QVERIFY(!DayLog::append(path, QStringLiteral("x\n"), {}));
    // A failed append must not create the directory it lacked.
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("missing"))));
}

void TestDayLog::appendStartsOnANewLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Only this row gets a line feed inserted: the old content a;b has no line end, and the record
    // would otherwise continue that line.
    QTest::newRow("last line without line end") << QByteArray("a;b") << QByteArray("a;b\nrecord\n");
    QTest::newRow("line feed") << QByteArray("a;b\n") << QByteArray("a;b\nrecord\n");
    QTest::newRow("carriage return and line feed") << QByteArray("a;b\r\n") << QByteArray("a;b\r\nrecord\n");
    // A carriage return alone already ends the line, so nothing is put between it and the record.
    QTest::newRow("lone carriage return") << QByteArray("a;b\r") << QByteArray("a;b\rrecord\n");
    QTest::newRow("empty file") << QByteArray() << QByteArray("record\n");
}

void TestDayLog::appendStartsOnANewLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = dir->filePath(QStringLiteral("times.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    QVERIFY(DayLog::append(path, QStringLiteral("record\n"), {}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
}

void TestDayLog::appendRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("endless device") << QStringLiteral("zero");
    QTest::newRow("FIFO without reader") << QStringLiteral("fifo");
    QTest::newRow("link to a directory") << QStringLiteral("link");
}

void TestDayLog::appendRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    // All three nodes are made for each row, whichever one the row uses. Making the character
    // device below needs the right to create device nodes, usually root.
    QVERIFY(QFile::link(dir->path(), dir->filePath(QStringLiteral("link"))));
    // The test's own node with the numbers of /dev/zero: a regression must not reach the machine's /dev.
    QCOMPARE(
        ::mknod(QFile::encodeName(dir->filePath(QStringLiteral("zero"))).constData(), S_IFCHR | 0600, makedev(1, 5)),
        0);
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    // Returns at once: neither a FIFO nor a device can hold the program.
    const QString log = QDir::isAbsolutePath(path) ? path : dir->filePath(path);
    QVERIFY(!DayLog::append(log, QStringLiteral("x\n"), {}));
    // Decided before anything is made beside it.
    QVERIFY(!QFileInfo::exists(LogLock::lockFileName(log)));
}

void TestDayLog::dateTextUsesLocaleWithoutDot_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14.10.2004 (Do)";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "14.10.2004 (Thu)";
    // Locale data may abbreviate the day with a dot, as in the French "jeu."; the log text has
    // none.
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "14.10.2004 (jeu)";
}

void TestDayLog::dateTextUsesLocaleWithoutDot()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(LogRecord::dateText(QDate(2004, 10, 14), locale), text);
}

QTEST_GUILESS_MAIN(TestDayLog)
#include "tst_daylog.moc"
