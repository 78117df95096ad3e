/*
 * Checks how a log is loaded into rows, encoded again and saved without losing what others wrote
 * or how the file is linked. load() fills the rows and, unless the object is read-only, remembers
 * the file; changeSinceLoad() and isLoadedFrom() answer from that memory, so they are tested after
 * a load. save() and saveKeepingAppended() take bytes that are already encoded, and their result
 * codes are compared along with what is left on disk. Each case has its own temporary directory,
 * except the one for a full disk, which mounts a small file system.
 */
#include "LogFile.h"
#include "LogRows.h"
#include "RowTexts.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// Succeeds only if the file opens and takes all bytes. The default mode empties an existing file
// first, and the file is closed on return, so the code under test sees the complete content.
bool writeBytes(const QString& fileName, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile file(fileName);
    return file.open(mode) && file.write(bytes) == bytes.size();
}

// The marker for an unreadable file keeps a vanished log from comparing equal to an empty one.
QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Three records of 150 bytes in all, as the day writer leaves them. The last has an empty job, so
// its line ends with a separator.
const QByteArray threeDays = "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n"
                             "15.10.2004 (Fr);08:10:00;15:10:00;-0:30;Meeting\n"
                             "18.10.2004 (Mo);07:50:00;17:50:00;+2:30;\n";
} // namespace

class TestLogFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void load_data();
    void load();
    void loadFailureLeavesRows_data();
    void loadFailureLeavesRows();
    void encode();
    void tracesSwitchOffByTheirCategory();
    void quotedFileRoundTrip();
    void changeSinceLoad_data();
    void changeSinceLoad();
    void saveRemembersWhatItWrote();
    void isLoadedFromSamePathSpelledOtherwise();
    void hardLinkedLogKeepsItsLinks();
    void newExportGetsNoLockFile();
    void directoryWithoutRoomForAFile_data();
    void directoryWithoutRoomForAFile();
    void readOnlyLoadKeepsNoMemory();
    void failedSaveLeavesOldFile_data();
    void failedSaveLeavesOldFile();
    void saveReplacesNoOtherKind_data();
    void saveReplacesNoOtherKind();

private:
    // Resolves a name in the current case's directory. It uses dir without a check, so it may be
    // called only after init() has run.
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestLogFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
}

void TestLogFile::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("day writer lines") << threeDays << ";"
                                      << QStringList{"14.10.2004 (Do)|08:00:00|16:45:10|+1:15|Schwer gearbeitet...",
                                                     "15.10.2004 (Fr)|08:10:00|15:10:00|-0:30|Meeting",
                                                     "18.10.2004 (Mo)|07:50:00|17:50:00|+2:30|"};
    QTest::newRow("last line without line end")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;a\n02.02.2004;08:00;16:00;-0:30;b") << ";"
        << QStringList{"01.02.2004|08:00|16:00|+0:30|a", "02.02.2004|08:00|16:00|-0:30|b"};
    QTest::newRow("carriage return and line feed")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;a\r\n02.02.2004;08:00;16:00;-0:30;b\r\n") << ";"
        << QStringList{"01.02.2004|08:00|16:00|+0:30|a", "02.02.2004|08:00|16:00|-0:30|b"};
    // A carriage return alone ends a line too; otherwise both records would run together into one.
    QTest::newRow("lone carriage returns")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;a\r02.02.2004;08:00;16:00;-0:30;b\r") << ";"
        << QStringList{"01.02.2004|08:00|16:00|+0:30|a", "02.02.2004|08:00|16:00|-0:30|b"};
    // Mixes the three line ends, and the last line has none. The double carriage return encloses
    // an empty line, which is skipped and gives no sixth row.
    QTest::newRow("every line end in one file")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;a\r02.02.2004;08:00;16:00;-0:30;b\r\n03.02.2004;;;;c\n"
                      "04.02.2004;;;;d\r\r05.02.2004;;;;e")
        << ";"
        << QStringList{"01.02.2004|08:00|16:00|+0:30|a", "02.02.2004|08:00|16:00|-0:30|b", "03.02.2004||||c",
                       "04.02.2004||||d", "05.02.2004||||e"};
    // Lines of up to ten characters are dropped: here the lengths are 0, 4, 4 and 10. The
    // 20-character line stays although it has only three fields, and the other two columns are
    // left empty.
    QTest::newRow("short lines skipped") << QByteArray("\n;;;;\na;;b\n0123456789\n01.02.2004;;16:00:00\n\r\n") << ";"
                                         << QStringList{"01.02.2004||16:00:00||"};
    // The boundary of that rule: ten characters are skipped, eleven are kept, even without a
    // separator in the line.
    QTest::newRow("eleven characters are a record")
        << QByteArray("0123456789\n0123456789a\n") << ";" << QStringList{"0123456789a||||"};
    QTest::newRow("long line read whole")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;" + QByteArray(1000, 'x') + "\nnext line;;;;\n") << ";"
        << QStringList{"01.02.2004|08:00|16:00|+0:30|" + QString(1000, 'x'), "next line||||"};
    // Both lines are longer than ten characters, 12 and 17, so their length does not exclude them.
    // They are skipped because only blanks and tabs stand between the separators.
    QTest::newRow("empty row with a long separator skipped")
        << QByteArray("<-><-><-><->\n \t<->  <-> <-><->\n") << "<->" << QStringList{};
    // The leading separator means an empty first field. Stripping it would move the date into
    // column 0 and shift the whole record.
    QTest::newRow("separator characters around a record kept")
        << QByteArray("<->14.10.2004 (Do)<-><-><->\n") << "<->" << QStringList{"|14.10.2004 (Do)|||"};
    // There is nothing to split at, so the line stays whole and the other four columns are empty.
    QTest::newRow("empty separator puts the line in column 0")
        << QByteArray("14.10.2004 (Do)08:00:0016:45:10+1:15Job\n") << ""
        << QStringList{"14.10.2004 (Do)08:00:0016:45:10+1:15Job||||"};
    QTest::newRow("fields after the fifth ignored")
        << QByteArray("1;2;3;+0:10;5;6;7;8\n") << ";" << QStringList{"1|2|3|+0:10|5"};
    // A log read with the wrong separator still loads: each line ends up whole in column 0, and
    // load() reports success.
    QTest::newRow("other separator than the file's")
        << QByteArray("01.02.2004;08:00;16:00;+0:30;a\n") << "," << QStringList{"01.02.2004;08:00;16:00;+0:30;a||||"};
    // The separator inside the quotes does not split the field, and each doubled quote inside them
    // stands for one.
    QTest::newRow("quoted fields") << QByteArray("01.02.2004;08:00;16:00;+0:30;\"Kunde; \"\"A\"\"\"\n") << ";"
                                   << QStringList{"01.02.2004|08:00|16:00|+0:30|Kunde; \"A\""};
    // The bytes c4 and fc are Latin-1 letters. As UTF-8 they would be invalid at these places, so
    // the log must not be decoded that way.
    QTest::newRow("latin-1") << QByteArray("01.02.2004;08:00;16:00;+0:30;\xc4nderung f\xfcr 100%\n") << ";"
                             << QStringList{QString::fromUtf8("01.02.2004|08:00|16:00|+0:30|Änderung für 100%")};
    QTest::newRow("empty file") << QByteArray() << ";" << QStringList{};
}

void TestLogFile::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, separator);
    QFETCH(QStringList, rows);
    QVERIFY(writeBytes(path("times.csv"), content));
    LogRows loaded;
    LogFile file;
    QVERIFY(file.load(path("times.csv"), separator, loaded));
    QCOMPARE(texts(loaded), rows);
}

void TestLogFile::loadFailureLeavesRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.csv";
    QTest::newRow("directory") << ".";
    QTest::newRow("empty name") << "";
}

void TestLogFile::loadFailureLeavesRows()
{
    QFETCH(QString, name);
    LogRows rows;
    // The row is there before the load, so a load that cleared the rows before it failed to open
    // the file would be noticed.
    rows.appendRecord({"a", "b", "c", "d", "e"});
    LogFile file;
    QVERIFY(!file.load(name.isEmpty() ? name : path(name), ";", rows));
    QCOMPARE(texts(rows), QStringList{"a|b|c|d|e"});
    QVERIFY(!file.isLoadedFrom(path(name)));
}

void TestLogFile::encode()
{
    LogRows rows;
    // Only three fields are given; the line must still have all four separators, with the last two
    // fields empty.
    rows.appendRecord({"01.02.2004", "08:00:00", "16:00:00"});
    rows.insertEmptyRows(1, 1);
    rows.appendRecord({"02.02.2004", "08:00:00", "16:00:00", "+0:00", "Kunde; Projekt"});
    // Line breaks inside a field become blanks, and the pair \r\n becomes a single one. Kept as
    // they are, they would split one record into several lines at the next load.
    rows.appendRecord({"03.02.2004", "08:00:00", "16:00:00", "+0:00", "Zeile\neins\r\nzwei"});
    // Latin-1 has no euro sign, so it is written as a question mark, while ü and ß become one byte
    // each.
    rows.appendRecord({"04.02.2004", "08:00:00", "16:00:00", "+0:00", QString::fromUtf8("Grüße €")});
    QCOMPARE(LogFile::encode(rows, ";"), QByteArray("01.02.2004;08:00:00;16:00:00;;\n"
                                                    ";;;;\n"
                                                    "02.02.2004;08:00:00;16:00:00;+0:00;\"Kunde; Projekt\"\n"
                                                    "03.02.2004;08:00:00;16:00:00;+0:00;Zeile eins zwei\n"
                                                    "04.02.2004;08:00:00;16:00:00;+0:00;Gr\xfc\xdf"
                                                    "e ?\n"));
    QCOMPARE(LogFile::encode(LogRows(), ";"), QByteArray());
}

namespace {
QStringList traced;
// Qt takes a plain function as message handler, which can carry no state of its own. The messages
// are therefore collected in a variable outside it, each with its category in front.
void keepTrace(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    traced << QString::fromLatin1(context.category) + QLatin1Char(' ') + message;
}
} // namespace

void TestLogFile::tracesSwitchOffByTheirCategory()
{
    LogRows rows;
    rows.appendRecord({"01.02.2004", "08:00:00", "16:00:00", "+0:30", "Arbeit"});
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepTrace);
    // This first call must leave the one trace expected below; the second, made under the filter
    // rule, must add none.
    LogFile::encode(rows, ";");
    // As QT_LOGGING_RULES="stempuhr.trace=false" sets it: the records stay out of the journal.
    QLoggingCategory::setFilterRules(QStringLiteral("stempuhr.trace=false"));
    LogFile::encode(rows, ";");
    // Filter rules and message handler apply to the whole process. Both are reset before the
    // comparison, because a failing QCOMPARE leaves the function at once and later tests would run
    // with them.
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    QCOMPARE(traced, QStringList{"stempuhr.trace -->01.02.2004;08:00:00;16:00:00;+0:30;Arbeit\n"});
}

void TestLogFile::quotedFileRoundTrip()
{
    // One line for each quoting rule: a field with a separator is quoted, a field that starts with
    // a quote is quoted with its quotes doubled, and quotes in the middle of a field stay as they
    // are. Saving an unedited log must not alter a byte.
    const QByteArray content = "01.02.2004;08:00;16:00;+0:30;\"a;b\"\n"
                               "02.02.2004;08:00;16:00;-0:30;\"\"\"zitiert\"\"\"\n"
                               "03.02.2004;08:00;16:00;-0:30;mitten \"drin\" ohne Trenner\n";
    QVERIFY(writeBytes(path("times.csv"), content));
    LogRows rows;
    LogFile file;
    QVERIFY(file.load(path("times.csv"), ";", rows));
    // Of the three quotes at each end, the outer one encloses the field and the other two stand
    // for one, which leaves the word in single pairs of quotes.
    QCOMPARE(rows.field(1, 4), u"\"zitiert\"");
    QCOMPARE(LogFile::encode(rows, ";"), content);
}

void TestLogFile::changeSinceLoad_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<int>("change");
    QTest::addColumn<QByteArray>("appended");

    QTest::newRow("unchanged") << threeDays << false << int(LogFile::Change::Unchanged) << QByteArray();
    // The old content is an unchanged beginning of the new one, so only the bytes after it are
    // handed back.
    QTest::newRow("appended") << threeDays + "19.10.2004 (Di);08:00:00;16:00:00;+0:30;Neu\n"
                              << false << int(LogFile::Change::Appended)
                              << QByteArray("19.10.2004 (Di);08:00:00;16:00:00;+0:30;Neu\n");
    QByteArray edited = threeDays;
    // Turns 14.10.2004 into 24.10.2004. The length stays the same, so comparing sizes would not
    // reveal the edit.
    edited[0] = '2';
    QTest::newRow("edited") << edited << false << int(LogFile::Change::Replaced) << QByteArray();
    // Growth alone does not make it an append: the beginning differs too, so the file counts as
    // replaced and no appended bytes are returned.
    QTest::newRow("edited and longer") << edited + "x\n" << false << int(LogFile::Change::Replaced) << QByteArray();
    QTest::newRow("shortened") << threeDays.left(20) << false << int(LogFile::Change::Replaced) << QByteArray();
    QTest::newRow("removed") << QByteArray() << true << int(LogFile::Change::Replaced) << QByteArray();
}

void TestLogFile::changeSinceLoad()
{
    QFETCH(QByteArray, now);
    QFETCH(bool, removed);
    QFETCH(int, change);
    QFETCH(QByteArray, appended);
    QVERIFY(writeBytes(path("times.csv"), threeDays));
    LogRows rows;
    LogFile file;
    QVERIFY(file.load(path("times.csv"), ";", rows));
    // The file is written anew even in the unchanged row, so a new modification time alone must
    // not count as a change. When the file is removed, the content column is not used.
    QVERIFY(removed ? QFile::remove(path("times.csv")) : writeBytes(path("times.csv"), now));
    QByteArray added;
    QCOMPARE(int(file.changeSinceLoad(added)), change);
    QCOMPARE(added, appended);
}

void TestLogFile::saveRemembersWhatItWrote()
{
    QVERIFY(writeBytes(path("times.csv"), threeDays));
    LogRows rows;
    LogFile file;
    QVERIFY(file.load(path("times.csv"), ";", rows));
    // Saving to the loaded path must also renew the memory of its content. Otherwise the program's
    // own write would look like a change made by somebody else.
    QCOMPARE(file.save(path("times.csv"), "neu;;;;\n", {}), LogFile::WriteResult::Written);
    QCOMPARE(readBytes(path("times.csv")), QByteArray("neu;;;;\n"));
    QByteArray added;
    QCOMPARE(file.changeSinceLoad(added), LogFile::Change::Unchanged);

    // Saving elsewhere leaves the memory of the loaded file alone.
    QCOMPARE(file.save(path("other.csv"), "anders\n", {}), LogFile::WriteResult::Written);
    QCOMPARE(file.changeSinceLoad(added), LogFile::Change::Unchanged);
    QVERIFY(!file.isLoadedFrom(path("other.csv")));
}

void TestLogFile::readOnlyLoadKeepsNoMemory()
{
    QVERIFY(writeBytes(path("times.csv"), threeDays));
    LogRows rows;
    LogFile file;
    // Read-only has to be set before load(), which then fills the rows as usual but does not
    // remember the file.
    file.setReadOnly(true);
    QVERIFY(file.load(path("times.csv"), ";", rows));
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.field(2, 3), QStringLiteral("+2:30"));
    QVERIFY(!file.isLoadedFrom(path("times.csv")));
}

void TestLogFile::isLoadedFromSamePathSpelledOtherwise()
{
    QVERIFY(writeBytes(path("times.csv"), threeDays));
    // The directory must exist for sub/../times.csv to be a path the file system can follow.
    QVERIFY(QDir().mkpath(path("sub")));
    LogRows rows;
    LogFile file;
    QVERIFY(file.load(path("times.csv"), ";", rows));
    QVERIFY(file.isLoadedFrom(path("sub/../times.csv")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
    // The answer is kept and checked only after the old directory is restored: the current
    // directory belongs to the whole process, and a failing check would return before resetting
    // it.
    const bool relative = file.isLoadedFrom("times.csv");
    QDir::setCurrent(previous);
    QVERIFY(relative);
}

void TestLogFile::failedSaveLeavesOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");

    QTest::newRow("missing directory") << "missing/times.csv" << int(LogFile::WriteResult::OpenFailed);
    QTest::newRow("directory") << "sub" << int(LogFile::WriteResult::OpenFailed);
    // Too long a name for the file system once the new content is moved into place.
    QTest::newRow("name at the length limit") << QString(250, 'n') << int(LogFile::WriteResult::CommitFailed);
}

void TestLogFile::failedSaveLeavesOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QVERIFY(QDir().mkpath(path("sub")));
    // Depends on the row: writing fails for the absent directory and for sub, which is a
    // directory, and succeeds for the long name. Only then is there old content to compare.
    const bool existing = writeBytes(path(name), threeDays);
    LogFile file;
    QCOMPARE(int(file.save(path(name), "neu\n", {})), result);
    if (existing)
        QCOMPARE(readBytes(path(name)), threeDays);
    // A temporary file left behind by the failed save would raise the count; the directory sub is
    // not counted.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), existing ? 1 : 0);
}

void TestLogFile::hardLinkedLogKeepsItsLinks()
{
    QVERIFY(writeBytes(path("times.csv"), threeDays));
    // Gives the log a second name. Moving a new file into place would leave shared.csv with the
    // old content, so the save has to write into the existing file.
    QCOMPARE(
        ::link(QFile::encodeName(path("times.csv")).constData(), QFile::encodeName(path("shared.csv")).constData()), 0);
    LogFile log;
    LogRows rows;
    QVERIFY(log.load(path("times.csv"), QStringLiteral(";"), rows));
    rows.setField(0, 4, QStringLiteral("korrigiert"));
    const QByteArray content = LogFile::encode(rows, QStringLiteral(";"));
    QCOMPARE(log.saveKeepingAppended(path("times.csv"), content, false, {}), LogFile::SaveResult::Written);
    QCOMPARE(readBytes(path("shared.csv")), content);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path("times.csv")).constData(), &info), 0);
    // Still two names for one file: the save neither replaced times.csv nor removed a link.
    QCOMPARE(info.st_nlink, nlink_t(2));
}

void TestLogFile::newExportGetsNoLockFile()
{
    LogFile log;
    QCOMPARE(log.saveKeepingAppended(path("export.csv"), threeDays, false, {}), LogFile::SaveResult::Written);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"export.csv"});
    QCOMPARE(readBytes(path("export.csv")), threeDays);
}

void TestLogFile::directoryWithoutRoomForAFile_data()
{
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<bool>("fits");
    // The new content is 200 times 150 bytes, 30000 in all, and fits into 65536 free bytes.
    QTest::newRow("space for the new content") << qint64(64 * 1024) << true;
    QTest::newRow("no space") << qint64(0) << false;
}

void TestLogFile::directoryWithoutRoomForAFile()
{
    QFETCH(qint64, freeSpace);
    QFETCH(bool, fits);
    // Only the directory, the log and the filler: no temporary file can be made beside the log.
    SmallDisk disk(QStringLiteral("size=256k,nr_inodes=3"));
    if (!disk.mounted())
        QSKIP("Mounting a small tmpfs is not allowed here; the case needs root.");
    const QString log = disk.filePath(QStringLiteral("times.csv"));
    QVERIFY(writeBytes(log, threeDays));
    // Comes after the log is written, because the filler takes the remaining space and the last of
    // the three inodes.
    QVERIFY(disk.leaveFree(freeSpace));
    LogFile logFile;
    LogRows rows;
    QVERIFY(logFile.load(log, QStringLiteral(";"), rows));
    QByteArray content;
    for (int i = 0; i < 200; ++i)
        content += threeDays;
    // Also an expectation: Qt Test fails the case if this warning does not appear, which shows
    // that the save took the way of rewriting in place.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable("No temporary file possible beside " + log + "; rewriting it in place"));
    QCOMPARE(logFile.saveKeepingAppended(log, content, false, {}),
             fits ? LogFile::SaveResult::Written : LogFile::SaveResult::CommitFailed);
    // With no space left, the rewrite must fail before it damages anything: the old 150 bytes have
    // to be there in full.
    QCOMPARE(readBytes(log), fits ? content : threeDays);
}

void TestLogFile::saveReplacesNoOtherKind_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("kind");
    QTest::newRow("device") << false << "device";
    QTest::newRow("device through a link") << true << "device";
    // A FIFO nobody reads would block an ordinary open for writing, so the save must return with
    // an error instead of waiting.
    QTest::newRow("fifo through a link") << true << "fifo";
}

// The test's own nodes: a log named /dev/null once replaced the machine's with a regular file.
void TestLogFile::saveReplacesNoOtherKind()
{
    QFETCH(bool, throughLink);
    QFETCH(QString, kind);
    const QString node = dir->filePath(QStringLiteral("node"));
    const QByteArray name = QFile::encodeName(node);
    // Making the device node needs the right to create such nodes, usually root; the FIFO does
    // not.
    if (kind == "device")
        QCOMPARE(::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    else
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    const QString log = throughLink ? dir->filePath(QStringLiteral("times.csv")) : node;
    if (throughLink)
        QVERIFY(QFile::link(node, log));
    struct stat before {};
    QCOMPARE(::stat(name.constData(), &before), 0);
    LogFile file;
    QCOMPARE(file.saveKeepingAppended(log, "14.10.2004 (Do);08:00:00;16:00:00;+0:30;x\n", true, {}),
             LogFile::SaveResult::OpenFailed);
    struct stat after {};
    QCOMPARE(::stat(name.constData(), &after), 0);
    // A node removed and made again, or a regular file moved over it, would normally show another
    // inode number; the mode compared next also contains the kind of file.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    // System makes QDir list devices and FIFOs, and Hidden the names with a leading dot. Only the
    // node, and the link where there is one, may be there; a leftover temporary or lock file would
    // raise the count.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), throughLink ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
