/*
 * Runs five ways of writing a file against a small tmpfs that has no room, room for a part, or
 * room for everything. Each is wrapped in a function of the same signature, so one data-driven
 * test serves them all. The test puts an old file in place, reduces the free space, calls the
 * writer and compares the file with either the old or the expected new content. A failed write
 * must leave the old bytes exactly as they were, and no stray file beside them.
 */
#include "AtomicFile.h"
#include "ConfigFile.h"
#include "Configuration.h"
#include "DayLog.h"
#include "LogFile.h"
#include "SettingsStore.h"
#include "SmallDisk.h"

#include <QFile>
#include <QTest>

#include <functional>

namespace {
const qint64 page = 4096;

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Each writer replaces or extends the file at path with a text of about size bytes and says
// whether it succeeded; expected is what the file holds after a success.
using Writer = std::function<bool(const QString& path, qsizetype size, QByteArray& expected)>;

// Puts a line break at index 79, 159 and so on, giving lines of 80 bytes. A text of 3000 bytes has
// 37 breaks and ends in the middle of a line.
QByteArray text(qsizetype size, char letter = 'x')
{
    QByteArray bytes(size, letter);
    for (qsizetype i = 79; i < size; i += 80)
        bytes[i] = '\n';
    return bytes;
}

// A whole page, so that an append cannot hide in the old file's last page.
const QByteArray oldContent = text(page - 1, 'o') + '\n';

bool atomicFile(const QString& path, qsizetype size, QByteArray& expected)
{
    expected = text(size);
    return AtomicFile::write(path, expected) == AtomicFile::Result::Written;
}

// The file becomes larger than size, since the other settings are written around the long job
// description.
bool configFile(const QString& path, qsizetype size, QByteArray& expected)
{
    Configuration config = Configuration::defaults();
    config.jobDescription = QString(size, QLatin1Char('j'));
    expected = config.toFileContent(true);
    return ConfigFile(path).write(config, true);
}

bool logFile(const QString& path, qsizetype size, QByteArray& expected)
{
    expected = text(size);
    return LogFile().save(path, expected, {}) == LogFile::WriteResult::Written;
}

// The exact file text isn't known beforehand, so it is read back after saving. The real check here
// is that the long value is found in it; the test's later comparison only repeats the read.
bool settingsStore(const QString& path, qsizetype size, QByteArray& expected)
{
    SettingsStore store(path);
    store.setValue(QStringLiteral("fault/text"), QString(size, QLatin1Char('s')));
    if (!store.save())
        return false;
    expected = readBytes(path);
    return expected.contains(QByteArray(size, 's'));
}

// Extends the old file where the other writers replace it, so the old content is part of the
// expectation. The record is exactly size bytes long, including its final line break.
bool dayLog(const QString& path, qsizetype size, QByteArray& expected)
{
    const QByteArray record = text(size - 1) + '\n';
    expected = oldContent + record;
    return DayLog::append(path, QString::fromLatin1(record), {});
}
} // namespace

// Needed so that a Writer can be a column of the test table and be fetched again.
Q_DECLARE_METATYPE(Writer)

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void writersLoseNothing_data();
    void writersLoseNothing();
};

void TestFullDisk::writersLoseNothing_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<bool>("fits");

    const QList<std::pair<const char*, Writer>> writers = {{"AtomicFile", atomicFile},
                                                           {"ConfigFile", configFile},
                                                           {"LogFile", logFile},
                                                           {"SettingsStore", settingsStore},
                                                           {"DayLog", dayLog}};
    // Below and above QSaveFile's 16 KiB buffer: a small write "succeeds" into the buffer.
    const QList<qsizetype> sizes = {3000, 40000};
    for (const auto& [name, writer] : writers) {
        for (qsizetype size : sizes) {
            // Half the size, rounded down to whole pages: 40000 gives 20000 / 4096 = 4 pages, or
            // 16384 bytes. For 3000 the result is 0, which would only repeat the row without
            // space, so that row is left out.
            const qint64 part = (size / 2) / page * page;
            QTest::addRow("%s, %lld bytes, no space", name, qlonglong(size)) << writer << size << qint64(0) << false;
            if (part > 0)
                QTest::addRow("%s, %lld bytes, space for part", name, qlonglong(size))
                    << writer << size << part << false;
            // Four extra pages cover rounding and whatever a writer stores besides the text: 40000
            // bytes get 56384.
            QTest::addRow("%s, %lld bytes, space for all", name, qlonglong(size))
                << writer << size << qint64(size + 4 * page) << true;
        }
    }
}

void TestFullDisk::writersLoseNothing()
{
    QFETCH(Writer, writer);
    QFETCH(qsizetype, size);
    QFETCH(qint64, freeSpace);
    QFETCH(bool, fits);

    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("Mounting a small tmpfs is not allowed here; the full-disk cases need root.");
    const QString path = disk.filePath(QStringLiteral("target"));
    {
        // The file is closed at the end of the block, so its page is taken before the free space
        // is set.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(oldContent), oldContent.size());
    }
    QVERIFY(disk.leaveFree(freeSpace));

    QByteArray expected;
    const bool written = writer(path, size, expected);
    QCOMPARE(written, fits);
    // For the appending writer this also means that a partly written record must be gone again.
    QCOMPARE(readBytes(path), fits ? expected : oldContent);
    // No temporary file of the attempt stays behind.
    QStringList left = QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden);
    // These two names may be present or not; removeOne does nothing when the name isn't in the
    // list.
    left.removeOne(QStringLiteral("filler"));
    left.removeOne(QStringLiteral(".target.lock"));
    QCOMPARE(left, QStringList{QStringLiteral("target")});
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
