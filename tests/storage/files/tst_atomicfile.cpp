#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
QString target;
QByteArray seenBeforeSync;

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What an NFS server or a disk with delayed allocation reports only when the blocks are forced out.
int failingSync(int)
{
    seenBeforeSync = readBytes(target);
    errno = EIO;
    return -1;
}

int succeedingSync(int fd)
{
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

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestAtomicFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    target = dir->filePath(QStringLiteral("times.csv"));
    seenBeforeSync.clear();
}

void TestAtomicFile::cleanup()
{
    AtomicFile::setSyncer(nullptr);
}

void TestAtomicFile::syncDecidesTheReplacement_data()
{
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<QByteArray>("oldContent");

    QTest::newRow("sync fails, old file") << true << QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;alt\n");
    QTest::newRow("sync fails, no file yet") << true << QByteArray();
    QTest::newRow("sync succeeds") << false << QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;alt\n");
}

void TestAtomicFile::syncDecidesTheReplacement()
{
    QFETCH(bool, syncFails);
    QFETCH(QByteArray, oldContent);

    if (!oldContent.isEmpty()) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldContent);
    }
    const QByteArray newContent = QByteArray("15.10.2004 (Fr);08:10:00;15:10:00;-0:30;neu\n").repeated(5000);
    AtomicFile::setSyncer(syncFails ? failingSync : succeedingSync);
    QString error;
    const AtomicFile::Result result = AtomicFile::write(target, newContent, &error);

    // The sync comes while the old file still stands.
    QCOMPARE(seenBeforeSync, oldContent.isEmpty() ? QByteArray("<unreadable>") : oldContent);
    QCOMPARE(result, syncFails ? AtomicFile::Result::WriteFailed : AtomicFile::Result::Written);
    QCOMPARE(error, syncFails ? QString::fromLocal8Bit(std::strerror(EIO)) : QString());
    if (syncFails && oldContent.isEmpty())
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(readBytes(target), syncFails ? oldContent : newContent);
    // No temporary file of the attempt stays behind.
    const QStringList left = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, oldContent.isEmpty() && syncFails ? QStringList() : QStringList{QStringLiteral("times.csv")});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
