/*
 * Checks how lines are appended to the log file and how the date field of a record is worded.
 * Appending is judged by the exact bytes on disk and by its result for paths that cannot be
 * written, each test working in a fresh temporary directory. The date text is a pure function of
 * date and locale and needs no file.
 */
#include "DayLog.h"
#include "LogRecord.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestDayLog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void appendCreatesAndAppends();
    void appendFailures_data();
    void appendFailures();
    void dateTextUsesLocaleWithoutDot_data();
    void dateTextUsesLocaleWithoutDot();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestDayLog::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
}

void TestDayLog::appendCreatesAndAppends()
{
    const QString path = dir->filePath(QStringLiteral("times.csv"));
    // The percent sign has to arrive unchanged, so the text must not be used as a format string.
    QVERIFY(DayLog::append(path, QStringLiteral("first;100%;Grüße\n")));
    QVERIFY(DayLog::append(path, QStringLiteral("second\n")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The log is Latin-1: ü is the byte fc and ß the byte df. The literal is split because the
    // compiler would otherwise read the following e as another digit of the hex escape.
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
    // The empty name is passed on as it is; joined with the directory it would become a path.
    const QString path = name.isEmpty() ? name : dir->filePath(name);
    QVERIFY(!DayLog::append(path, QStringLiteral("x\n")));
    // A failed append must not create the missing directory on the way.
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("missing"))));
}

void TestDayLog::dateTextUsesLocaleWithoutDot_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The digits keep the order day, month, year in each locale; only the weekday is translated,
    // without the dot that some locales put after the short form.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "14.10.2004 (Do)";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "14.10.2004 (Thu)";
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
