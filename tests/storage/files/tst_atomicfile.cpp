/*
 * Runs AtomicFile::write against real files and checks three things: the result it returns, the
 * reason text, and what is left on disk. Sync functions installed through setSyncer read the
 * target at the moment of the sync, so the test can tell whether the old file was still in place.
 * Further rows aim at a device, a fifo and a directory, which must survive untouched, and at a
 * disk without free space. Each row works in its own directory, and cleanup removes the installed
 * sync function again.
 */
#include "AtomicFile.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// The sync functions receive only a descriptor, so the path they read and the bytes they saw have
// to live outside the test class.
QString target;
QByteArray seenBeforeSync;

// Returns a marker when the file can't be opened, so a missing file differs from an empty one.
QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What an NFS server or a disk with delayed allocation reports only when the blocks are forced out.
int failingSync(int)
{
    seenBeforeSync = readBytes(target);
    // The test expects the text for an input/output error, so errno is set last, after the read
    // that could change it.
    errno = EIO;
    return -1;
}

int succeedingSync(int fd)
{
    // The snapshot comes first here too; after it the real fsync decides the result.
    seenBeforeSync = readBytes(target);
    return ::fsync(fd);
}
} // namespace

// The durable step of a whole-file write: fsync before the new file takes the old one's place.
class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void syncDecidesTheReplacement_data();
    void syncDecidesTheReplacement();
    void replacesOnlyARegularFile_data();
    void replacesOnlyARegularFile();
    void fullDiskNamesTheReason_data();
    void fullDiskNamesTheReason();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestAtomicFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    target = dir->filePath(QStringLiteral("times.csv"));
    // An empty value matches neither expectation of the test, the old content or the marker. A
    // write that skipped the sync is therefore noticed.
    seenBeforeSync.clear();
}

void TestAtomicFile::cleanup()
{
    // QTest also calls this after a failed check, so a failing sync can't leak into the next row.
    AtomicFile::setSyncer(nullptr);
}

void TestAtomicFile::syncDecidesTheReplacement_data()
{
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<QByteArray>("oldContent");

    QTest::newRow("sync fails, old file") << true << QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;alt\n");
    // Empty content tells the test to create no file at all.
    QTest::newRow("sync fails, no file yet") << true << QByteArray();
    QTest::newRow("sync succeeds") << false << QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;alt\n");
}

void TestAtomicFile::syncDecidesTheReplacement()
{
    QFETCH(bool, syncFails);
    QFETCH(QByteArray, oldContent);

    if (!oldContent.isEmpty()) {
        // The block's end closes the file, which flushes the old content before AtomicFile::write
        // starts.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldContent);
    }
    // 44 bytes repeated 5000 times make 220,000 bytes, far more than a small write buffer holds.
    const QByteArray newContent = QByteArray("15.10.2004 (Fr);08:10:00;15:10:00;-0:30;neu\n").repeated(5000);
    AtomicFile::setSyncer(syncFails ? failingSync : succeedingSync);
    QString error;
    const AtomicFile::Result result = AtomicFile::write(target, newContent, &error);

    // The sync comes while the old file still stands.
    QCOMPARE(seenBeforeSync, oldContent.isEmpty() ? QByteArray("<unreadable>") : oldContent);
    QCOMPARE(result, syncFails ? AtomicFile::Result::WriteFailed : AtomicFile::Result::Written);
    QCOMPARE(error, syncFails ? QStringLiteral("Ein-/Ausgabefehler des Datenträgers") : QString());
    if (syncFails && oldContent.isEmpty())
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(readBytes(target), syncFails ? oldContent : newContent);
    // No temporary file of the attempt stays behind.
    const QStringList left = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
    // QDir::Hidden matters: without it a leftover whose name starts with a dot would go unnoticed.
    QCOMPARE(left, oldContent.isEmpty() && syncFails ? QStringList() : QStringList{QStringLiteral("times.csv")});
}

void TestAtomicFile::replacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason");
    QTest::newRow("device") << "device" << false << "keine gewöhnliche Datei";
    QTest::newRow("link to a device") << "device" << true << "keine gewöhnliche Datei";
    QTest::newRow("fifo") << "fifo" << false << "keine gewöhnliche Datei";
    QTest::newRow("link to a directory") << "directory" << true << "ist ein Ordner";
}

// A link to /dev/null among the program's files must not cost the machine its /dev/null: the test
// makes its own node.
void TestAtomicFile::replacesOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    const QString node = dir->filePath(QStringLiteral("node"));
    const QByteArray name = QFile::encodeName(node);
    // Creating a character device needs root rights; the fifo and the directory don't.
    if (kind == "device")
        QCOMPARE(::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(node));
    // With a link, the write is given the link's name while the checks below still look at the
    // node behind it.
    const QString path = throughLink ? target : node;
    if (throughLink)
        QVERIFY(QFile::link(node, target));
    // Inode number and mode are compared before and after: a node replaced by a regular file would
    // show another file type in st_mode.
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    QString error;
    QCOMPARE(AtomicFile::write(path, "x\n", &error), AtomicFile::Result::OpenFailed);
    QCOMPARE(error, reason);
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

void TestAtomicFile::fullDiskNamesTheReason_data()
{
    QTest::addColumn<int>("size");
    // 8 KiB stay below the 16 KiB buffer of QSaveFile, so the lack of space shows only when the
    // buffer is flushed; 1 MiB meets it while writing.
    QTest::newRow("within the buffer") << 8 * 1024;
    QTest::newRow("beyond the buffer") << 1024 * 1024;
}

// Qt alone says "Unknown error" for a short write that sat in its buffer.
void TestAtomicFile::fullDiskNamesTheReason()
{
    QFETCH(int, size);
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("no tmpfs can be mounted here");
    QVERIFY(disk.leaveFree(0));
    QString error;
    QCOMPARE(AtomicFile::write(disk.filePath(QStringLiteral("out.csv")), QByteArray(size, 'x'), &error),
             AtomicFile::Result::WriteFailed);
    QCOMPARE(error, QStringLiteral("kein Platz mehr auf dem Datenträger"));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
