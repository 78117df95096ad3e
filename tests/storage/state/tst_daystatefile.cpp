/*
 * Checks how a running day, its arrival and the moment it was last seen, is turned into text, read
 * back and kept in a file. encode() and decode() are tested on bytes alone, read(), write() and
 * remove() on real paths in a temporary directory that each test gets anew. Content or a path that
 * cannot be used reads as an invalid day, while a write that cannot be done returns false. The
 * default path depends on XDG_STATE_HOME, which is saved before and restored after each test.
 */
#include "DayStateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class TestDayStateFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultPath_data();
    void defaultPath();
    void roundTrip_data();
    void roundTrip();
    void damagedContent_data();
    void damagedContent();
    void writeCreatesDirectoryAndRemoveDeletes();
    void writeFailsBelowAFile();
    void otherKindsReadAsNoState_data();
    void otherKindsReadAsNoState();

private:
    // Replaced in init(); the directory of the previous test is deleted at that moment.
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray savedStateHome;
};

// Qt Test calls this before each test function and again for each data row, so no row finds files
// that an earlier one left.
void TestDayStateFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    savedStateHome = qgetenv("XDG_STATE_HOME");
}

// Runs after a failed row as well, so a path set in defaultPath() does not reach later tests.
void TestDayStateFile::cleanup()
{
    qputenv("XDG_STATE_HOME", savedStateHome);
}

void TestDayStateFile::defaultPath_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("path");
    // An absolute directory is used as it stands, with stempuhr/day.state added below it.
    QTest::newRow("XDG_STATE_HOME") << QByteArray("/tmp/state") << "/tmp/state/stempuhr/day.state";
    // The test hands this empty array to qputenv, so the variable exists with an empty value. It
    // has to count as unset and give the fallback below the home directory.
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/stempuhr/day.state";
    QTest::newRow("relative is ignored") << QByteArray("state")
                                         << QDir::homePath() + "/.local/state/stempuhr/day.state";
}

void TestDayStateFile::defaultPath()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, path);
    qputenv("XDG_STATE_HOME", stateHome);
    QCOMPARE(DayStateFile::defaultPath(), path);
}

void TestDayStateFile::roundTrip_data()
{
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QByteArray>("content");
    const QTimeZone berlin("Europe/Berlin");
    // Berlin left summer time in the night between the two moments, so the offsets in one file
    // differ. From 22:00+02:00 (20:00 UTC) to 06:00+01:00 (05:00 UTC) nine hours pass, although
    // the clock faces are only eight apart.
    QTest::newRow("summer time") << QDateTime(QDate(2004, 10, 30), QTime(22, 0), berlin)
                                 << QByteArray("arrival=2004-10-30T22:00:00+02:00\nseen=2004-10-31T06:00:00+01:00\n");
    QTest::newRow("winter time") << QDateTime(QDate(2005, 1, 3), QTime(8, 5, 9), berlin)
                                 << QByteArray("arrival=2005-01-03T08:05:09+01:00\nseen=2004-10-31T06:00:00+01:00\n");
    // A time in UTC is written with Z and not as +00:00.
    QTest::newRow("UTC") << QDateTime(QDate(2004, 10, 14), QTime(8, 0), Qt::UTC)
                         << QByteArray("arrival=2004-10-14T08:00:00Z\nseen=2004-10-31T06:00:00+01:00\n");
}

void TestDayStateFile::roundTrip()
{
    QFETCH(QDateTime, arrival);
    QFETCH(QByteArray, content);
    const QDateTime seen(QDate(2004, 10, 31), QTime(6, 0), QTimeZone("Europe/Berlin"));
    const RunningDay day(arrival, seen);
    QCOMPARE(DayStateFile::encode(day), content);
    const RunningDay read = DayStateFile::decode(content);
    QCOMPARE(read.arrival(), arrival);
    // QDateTime compares instants, so the line above would also pass for 20:00Z. Comparing the
    // clock time makes sure that the written offset is kept: 22:00 stays 22:00.
    QCOMPARE(read.arrival().time(), arrival.time());
    QCOMPARE(read.lastSeen(), seen);
}

void TestDayStateFile::damagedContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("seenIsArrival");
    QTest::newRow("empty") << QByteArray() << false << false;
    // On that night 02:30 came twice, first at +02:00 and then at +01:00. Without an offset the
    // moment is ambiguous, and the day is refused rather than guessed.
    QTest::newRow("no offset: which 02:30?") << QByteArray("arrival=2004-10-31T02:30:00\n") << false << false;
    QTest::newRow("not a moment") << QByteArray("arrival=gestern\n") << false << false;
    // A whole arrival line is enough for a valid day. With the second line cut off, the last seen
    // moment falls back to the arrival.
    QTest::newRow("cut off before seen") << QByteArray("arrival=2004-10-14T08:00:00+02:00\nse") << true << true;
    QTest::newRow("carriage returns") << QByteArray(
                                             "arrival=2004-10-14T08:00:00+02:00\r\nseen=2004-10-14T09:00:00+02:00\r\n")
                                      << true << false;
}

void TestDayStateFile::damagedContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QFETCH(bool, seenIsArrival);
    const RunningDay day = DayStateFile::decode(content);
    QCOMPARE(day.isValid(), valid);
    // For an invalid day the third column means nothing; those rows just carry false.
    if (valid)
        QCOMPARE(day.lastSeen() == day.arrival(), seenIsArrival);
}

void TestDayStateFile::writeCreatesDirectoryAndRemoveDeletes()
{
    // Neither state nor stempuhr exists below the temporary directory, so write() has to create
    // both levels.
    const DayStateFile file(dir->filePath(QStringLiteral("state/stempuhr/day.state")));
    QVERIFY(!file.read().isValid());
    // The 7200 seconds are the offset +02:00.
    const QDateTime arrival(QDate(2004, 10, 14), QTime(8, 0), Qt::OffsetFromUTC, 7200);
    QVERIFY(file.write(RunningDay(arrival, arrival.addSecs(300))));
    QCOMPARE(file.read().arrival(), arrival);
    QCOMPARE(file.read().lastSeen(), arrival.addSecs(300));
    QVERIFY(file.remove());
    QVERIFY(!QFile::exists(file.path()));
    // Removing a state that is already gone counts as success, so a caller need not check for the
    // file first.
    QVERIFY(file.remove());
}

void TestDayStateFile::writeFailsBelowAFile()
{
    const QString path = dir->filePath(QStringLiteral("day.state"));
    const QDateTime arrival(QDate(2004, 10, 14), QTime(8, 0), Qt::OffsetFromUTC, 7200);
    // A good state is written first, so that the last check can tell a failed write elsewhere from
    // one that did damage here.
    QVERIFY(DayStateFile(path).write(RunningDay(arrival, arrival)));
    // A file in the place of the directory: the write fails and says so, the other state stays.
    QVERIFY(QFile(dir->filePath(QStringLiteral("blocked"))).open(QIODevice::WriteOnly));
    QVERIFY(!DayStateFile(dir->filePath(QStringLiteral("blocked/day.state"))).write(RunningDay(arrival, arrival)));
    QCOMPARE(DayStateFile(path).read().arrival(), arrival);
}

void TestDayStateFile::otherKindsReadAsNoState_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("directory") << "directory";
}

// A FIFO in the state's place once hung the start and --saldo for good; the day is then read as one
// without its state.
void TestDayStateFile::otherKindsReadAsNoState()
{
    QFETCH(QString, kind);
    const QString path = dir->filePath(QStringLiteral("day.state"));
    const QByteArray name = QFile::encodeName(path);
    // One node is made per row. Creating a character device needs the privilege for it on Linux;
    // without that, the device row fails at its mknod check.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == "device")
        QCOMPARE(::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
    else
        QVERIFY(QDir().mkdir(path));
    const DayStateFile file(path);
    // Opening a FIFO for reading blocks until a writer appears. That this line returns at all is
    // part of what the test checks.
    QVERIFY(!file.read().isValid());
    // Nor is it replaced: only a regular file is rewritten.
    const QDateTime arrival(QDate(2004, 10, 14), QTime(8, 0), Qt::OffsetFromUTC, 7200);
    QVERIFY(!file.write(RunningDay(arrival, arrival)));
    // If write() had put a new file over the node by renaming, the path would now be a regular
    // file.
    QVERIFY(!QFileInfo(path).isFile());
}

QTEST_GUILESS_MAIN(TestDayStateFile)
#include "tst_daystatefile.moc"
