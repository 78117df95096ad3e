/*
 * Checks when two readers of a log get the same parsed rows and when the file has to be read anew.
 * LogReading::read hands out a shared pointer, and a reading can be given to a second caller while
 * somebody still holds it. The tests therefore hold one result, change one of the things it was
 * made of and compare the pointers. Time stamps matter as much as content: a file changed just now
 * is not shared, so init() and the change test set them back with settle().
 */
#include "FileBytes.h"
#include "FlexSettings.h"
#include "LogReading.h"
#include "LogRows.h"
#include "MergeMemory.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QString separator = QStringLiteral(";");
// Two records whose last fields, a and b, tell them apart; the tests below expect two rows from
// these bytes alone.
const QByteArray records = "14.10.2004 (Do);08:00:00;16:00:00;+0:30;a\n15.10.2004 (Fr);08:00:00;12:00:00;-3:30;b\n";
const QString copyName = QStringLiteral("times.sync-conflict-20261224-153939-BT7744Z.csv");

// The file as last changed some seconds ago: a reading of it can be shared.
bool settle(const QString& fileName, int secondsAgo)
{
    // Both access and modification time are set to the same moment in whole seconds, counted back
    // from now.
    const timespec when{::time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {when, when};
    // A missing file counts as success, because the change test passes three paths of which some
    // may not exist in a given case.
    return !QFile::exists(fileName) || ::utimensat(AT_FDCWD, QFile::encodeName(fileName).constData(), times, 0) == 0;
}
} // namespace

class TestLogReading : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sharedWhileHeld();
    void readAgainWhenItsSourceChanged_data();
    void readAgainWhenItsSourceChanged();

private:
    QString path(const QString& name) const { return dir->filePath(name); }

    // Replaced in init(), which removes the previous test's directory with its log, copies and
    // merge memory.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestLogReading::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    // With XDG_STATE_HOME unset, the state directory follows from HOME, so the merge memory is
    // looked for in the test's directory and not in that of the user who runs the tests.
    qputenv("HOME", QFile::encodeName(dir->path()));
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(writeBytes(path("times.csv"), records));
    // An age of 60 seconds makes the log shareable; the change test later uses 30, so that its
    // time stamp differs from this one.
    QVERIFY(settle(path("times.csv"), 60));
}

void TestLogReading::sharedWhileHeld()
{
    // Nobody holds a reading yet, which also shows that a test before this one left none behind.
    QCOMPARE(LogReading::useCount(path("times.csv")), 0);
    LogReading::Rows first = LogReading::read(path("times.csv"), separator, FlexSettings());
    QVERIFY(first);
    QCOMPARE(first->rowCount(), 2);
    RegularFile::Status status = RegularFile::Status::Missing;
    LogReading::Rows second = LogReading::read(path("times.csv"), separator, FlexSettings(), &status);
    // Equal addresses mean one reading for both callers. The status is Read all the same, although
    // it was set to Missing before the call.
    QCOMPARE(second.get(), first.get());
    QCOMPARE(status, RegularFile::Status::Read);
    QCOMPARE(LogReading::useCount(path("times.csv")), 2);

    // Once nobody holds it, the reading is gone, and the next one reads the file.
    first.reset();
    second.reset();
    QCOMPARE(LogReading::useCount(path("times.csv")), 0);
    // Written without settle(), so the log's time stamp is the present moment; the second reading
    // below depends on that.
    QVERIFY(writeBytes(path("times.csv"), records + "18.10.2004 (Mo);08:00:00;16:00:00;+0:30;c\n"));
    first = LogReading::read(path("times.csv"), separator, FlexSettings());
    QCOMPARE(first->rowCount(), 3);
    // Changed this very moment, the log may change again under the same time stamp: each reads it.
    second = LogReading::read(path("times.csv"), separator, FlexSettings());
    QVERIFY(second.get() != first.get());
    QCOMPARE(second->rowCount(), 3);

    // A missing log gives a null pointer and not an empty reading, and the status tells why.
    QVERIFY(!LogReading::read(path("none.csv"), separator, FlexSettings(), &status));
    QCOMPARE(status, RegularFile::Status::Missing);
}

void TestLogReading::readAgainWhenItsSourceChanged_data()
{
    // "rows" is the row count expected after the change. Where it stays 2, the pointer comparison
    // alone shows that the log was read again.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("rows");

    QTest::newRow("a record appended") << "append" << 3;
    QTest::newRow("rewritten to the same size") << "same size" << 2;
    QTest::newRow("a conflict copy beside it") << "copy" << 3;
    QTest::newRow("the merge memory changed") << "memory" << 2;
    QTest::newRow("another separator") << "separator" << 2;
    QTest::newRow("another day change") << "day change" << 2;
}

void TestLogReading::readAgainWhenItsSourceChanged()
{
    QFETCH(QString, change);
    QFETCH(int, rows);

    // Held to the end of the test: a released reading would be gone anyway, and its address could
    // be used again for the next one, which would make the pointer comparison meaningless.
    const LogReading::Rows held = LogReading::read(path("times.csv"), separator, FlexSettings());
    QVERIFY(held);
    FlexSettings settings;
    QString readSeparator = separator;
    const QByteArray third = "18.10.2004 (Mo);08:00:00;16:00:00;+0:30;c\n";
    if (change == "append") {
        QVERIFY(writeBytes(path("times.csv"), records + third));
    } else if (change == "same size") {
        QByteArray edited = records;
        // One byte replaces one byte, so the file's size cannot give the change away.
        edited.replace(";a\n", ";x\n");
        QVERIFY(writeBytes(path("times.csv"), edited));
    } else if (change == "copy") {
        // The copy repeats the log's two records and adds a third. Merged they make 3 rows, not 5,
        // while the log file itself stays untouched.
        QVERIFY(writeBytes(path(copyName), records + third));
    } else if (change == "memory") {
        LogRows removed;
        LogRows none;
        // The removed record is not in the log, so the row count stays 2; what changes is the
        // memory file that the reading also depends on.
        removed.appendRecord({"01.01.2004", "08:00:00", "16:00:00", "+0:30", "alt"});
        QVERIFY(MergeMemory().rememberRemoved(removed, none, QDate(2004, 10, 20)));
    } else if (change == "separator") {
        readSeparator = QStringLiteral(",");
    } else if (change == "day change") {
        settings.dayChange = QTime(4, 0);
    }
    // A file changed a while ago, so that only what the reading was made of tells it is another.
    if (change != "separator" && change != "day change") {
        // The log goes from 60 to 30 seconds of age: old enough to be shared, yet with another
        // time stamp than the held reading saw.
        for (const QString& file : {path("times.csv"), path(copyName), MergeMemory::defaultPath()})
            QVERIFY(settle(file, 30));
    }
    const LogReading::Rows again = LogReading::read(path("times.csv"), readSeparator, settings);
    QVERIFY(again);
    QVERIFY(again.get() != held.get());
    QCOMPARE(again->rowCount(), rows);
    // The one read before stays as it was for those who hold it.
    QCOMPARE(held->rowCount(), 2);
    // Field 4 of the first row is the one that the "same size" case turns into x in the file; the
    // held rows must still show a.
    QCOMPARE(held->field(0, 4), QStringLiteral("a"));
}

QTEST_GUILESS_MAIN(TestLogReading)
#include "tst_logreading.moc"
