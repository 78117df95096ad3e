/*
 * Runs a LogWatcher on real files and checks two things: that its changed signal arrives, and
 * which paths the QFileSystemWatcher inside it holds. Each test gets a new folder and watcher from
 * init(). Notifications come through the event loop, so the tests wait for them with the QTRY
 * macros.
 */
#include "LogWatcher.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

// The watch on the log: the file itself, never its busy folder, taken up again after a sync engine
// renamed a new file over it, and the folder only while the log is missing.
class TestLogWatcher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void watchesTheFileNotTheFolder();
    void followsAFileRenamedOverTheLog();
    void waitsInTheFolderForAMissingLog();

private:
    // The default mode replaces the content, Append keeps it. The file closes on return, so the
    // bytes are on disk before the caller waits.
    void write(const QString& name, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
    {
        QFile file(dir->filePath(name));
        QVERIFY(file.open(mode));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QFileSystemWatcher* engine() const { return watcher->findChild<QFileSystemWatcher*>(); }
    QString log() const { return QFileInfo(dir->filePath("times.csv")).absoluteFilePath(); }

    // Declared before the watcher, so that at destruction the watcher goes first and its folder
    // after it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LogWatcher> watcher;
};

void TestLogWatcher::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    watcher = std::make_unique<LogWatcher>();
}

void TestLogWatcher::watchesTheFileNotTheFolder()
{
    write("times.csv", "a\n");
    watcher->watch(log());
    QCOMPARE(engine()->files(), QStringList{log()});
    QVERIFY(engine()->directories().isEmpty());
    QSignalSpy changed(watcher.get(), &LogWatcher::changed);
    write("times.csv", "b\n", QIODevice::Append);
    // One write may be reported more than once, so the count is only required to be above zero.
    QTRY_VERIFY(changed.count() > 0);
}

void TestLogWatcher::followsAFileRenamedOverTheLog()
{
    write("times.csv", "a\n");
    watcher->watch(log());
    QSignalSpy changed(watcher.get(), &LogWatcher::changed);
    write("incoming", "b\n");
    // On POSIX systems std::rename replaces an existing target in one step, whereas QFile::rename
    // refuses to.
    QCOMPARE(std::rename(qPrintable(dir->filePath("incoming")), qPrintable(log())), 0);
    QTRY_VERIFY(changed.count() > 0);
    QTRY_COMPARE(engine()->files(), QStringList{log()});
    QVERIFY(engine()->directories().isEmpty());
    // The new file is the one watched now.
    changed.clear();
    write("times.csv", "c\n", QIODevice::Append);
    QTRY_VERIFY(changed.count() > 0);
}

void TestLogWatcher::waitsInTheFolderForAMissingLog()
{
    watcher->watch(log());
    QVERIFY(engine()->files().isEmpty());
    QCOMPARE(engine()->directories().size(), 1);
    QSignalSpy changed(watcher.get(), &LogWatcher::changed);
    write("times.csv", "a\n");
    QTRY_VERIFY(changed.count() > 0);
    // No waiting here: once the signal has been seen, the watch must already have moved from
    // folder to file.
    QCOMPARE(engine()->files(), QStringList{log()});
    QVERIFY(engine()->directories().isEmpty());
}

QTEST_GUILESS_MAIN(TestLogWatcher)
#include "tst_logwatcher.moc"
