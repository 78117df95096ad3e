/*
 * Checks how the nine-line configuration file is written, read and defended against damaged
 * content. Some tests take a Configuration through ConfigFile to disk and back, others hand raw
 * bytes to Configuration::fromFileContent and need no file. The file tests share a temporary
 * folder and a path in it that init() renews, so no test sees what another one wrote. The expected
 * bytes are built from one constant with the default content, so a changed default has to be
 * changed there too.
 */
#include "ConfigFile.h"
#include "Configuration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// One value per line, in the order the file keeps: hours per day, clock state, arrival time,
// auto-stop hours, job description, log file name, separator, option flags, corner. Tests below
// pick lines by index from 0, so the order matters here as much as the values.
const QByteArray defaultFile = "7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n";

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing with
// non-empty bytes therefore also proves that the file exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper when it fails. The calling test is marked as failed but
// runs on, so later failures in the same test may only follow from this one.
void writeAll(const QString& path, const QByteArray& bytes)
{
    // The file is closed by the destructor, which flushes the bytes before the caller reads the
    // path again.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestConfigFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test function and again before each data
    // row.
    void init();
    void defaultsWriteTheDefaultFile();
    void roundTripKeepsBytes();
    void runningLineComesFromArgument();
    void shortFilesTakeDefaults_data();
    void shortFilesTakeDefaults();
    void longAndUnterminatedLinesReadWhole();
    void optionFlags_data();
    void optionFlags();
    void missingAndUnreadable();
    void hostileKindsAreUnreadable_data();
    void hostileKindsAreUnreadable();
    void carriageReturnsEndLines();
    void valuesThatCannotBeWhatTheyClaim_data();
    void valuesThatCannotBeWhatTheyClaim();
    void failedWriteLeavesOldFile();

private:
    // Owns the folder: replacing the pointer deletes the previous folder with its content.
    std::unique_ptr<QTemporaryDir> dir;
    // Only a name until a test creates something there, which lets a test begin with a missing
    // file.
    QString path;
};

void TestConfigFile::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    path = dir->filePath(QStringLiteral(".stempuhr.conf"));
}

void TestConfigFile::defaultsWriteTheDefaultFile()
{
    QVERIFY(ConfigFile(path).write(Configuration::defaults(), false));
    QCOMPARE(readAll(path), defaultFile);
}

void TestConfigFile::roundTripKeepsBytes()
{
    // The values are chosen to break careless formatting: outer blanks, percent signs, letters
    // beyond ASCII, a separator of several characters, and 253 characters of hours, the longest
    // length that is still accepted.
    Configuration config = Configuration::defaults();
    config.jobDescription = QStringLiteral("  100% fertig, Grüße aus Köln  ");
    config.logFileName = QStringLiteral("/tmp/zeit %d.csv");
    config.separator = QStringLiteral(" | ");
    config.hoursPerDay = QString(253, QLatin1Char('8'));
    QVERIFY(ConfigFile(path).write(config, true));

    const QByteArray bytes = readAll(path);
    // The file holds Latin-1, one byte per character: ü is fc, ß is df, ö is f6. The literal is
    // split after df because the following e is a hex digit and would become part of the escape.
    QVERIFY(bytes.contains("  100% fertig, Gr\xfc\xdf"
                           "e aus K\xf6ln  \n"));
    Configuration back;
    QCOMPARE(ConfigFile(path).read(&back), ConfigFile::ReadResult::Read);
    QCOMPARE(back.jobDescription, config.jobDescription);
    QCOMPARE(back.logFileName, config.logFileName);
    QCOMPARE(back.separator, config.separator);
    QCOMPARE(back.hoursPerDay, config.hoursPerDay);
    // The defaults say closed, so running can only have come from the second argument of write().
    QCOMPARE(back.clockState, QStringLiteral("running"));
}

void TestConfigFile::runningLineComesFromArgument()
{
    Configuration config = Configuration::defaults();
    config.clockState = QStringLiteral("running");
    QVERIFY(ConfigFile(path).write(config, false));
    QCOMPARE(readAll(path).split('\n').at(1), QByteArray("closed"));
    QCOMPARE(config.clockState, QStringLiteral("running"));
}

void TestConfigFile::shortFilesTakeDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("corner");
    QTest::newRow("empty file") << QByteArray() << "7.5"
                                << ";"
                                << "0";
    // The line break at the end must not count as an empty third line: what follows the last line
    // given comes from the defaults.
    QTest::newRow("two lines") << QByteArray("8\nrunning\n") << "8"
                               << ";"
                               << "0";
    // An empty line is a value and a missing line is not. The seventh line is there but empty, so
    // the separator becomes empty, while the ninth is absent and the corner falls back to 0.
    QTest::newRow("eight lines, empty separator") << QByteArray("8\nclosed\n07:00:00\n10\nx\ny.csv\n\n11\n") << "8"
                                                  << ""
                                                  << "0";
    QTest::newRow("extra lines ignored") << defaultFile + "junk\n"
                                         << "7.5"
                                         << ";"
                                         << "0";
}

void TestConfigFile::shortFilesTakeDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, hours);
    QFETCH(QString, separator);
    QFETCH(QString, corner);
    const Configuration config = Configuration::fromFileContent(content);
    QCOMPARE(config.hoursPerDay, hours);
    QCOMPARE(config.separator, separator);
    QCOMPARE(config.miniCorner, corner);
}

void TestConfigFile::longAndUnterminatedLinesReadWhole()
{
    // 600 characters are well beyond the 253 allowed for the hours, so a fixed line buffer or a
    // shared limit would show here. The last line has no line break and must still give its 3.
    const QByteArray longJob(600, 'j');
    const Configuration config =
        Configuration::fromFileContent("7.5\nclosed\n08:00:00\n10.0\n" + longJob + "\ntimes.csv\n;\n01\n3");
    QCOMPARE(config.jobDescription.size(), 600);
    QCOMPARE(config.miniCorner, QStringLiteral("3"));
}

// The first character is the auto-start switch, on only for 1, and the rest is read as a number
// for the exit mode. So 012 gives off and 12, a lone 1 gives on and 0, and text that is no number
// gives off and 0.
void TestConfigFile::optionFlags_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<int>("exitMode");
    QTest::newRow("default") << "01" << false << 1;
    QTest::newRow("11") << "11" << true << 1;
    QTest::newRow("02") << "02" << false << 2;
    QTest::newRow("1") << "1" << true << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("012") << "012" << false << 12;
    QTest::newRow("letters") << "xy" << false << 0;
}

void TestConfigFile::optionFlags()
{
    QFETCH(QString, flags);
    QFETCH(bool, autoStart);
    QFETCH(int, exitMode);
    Configuration config;
    config.optionFlags = flags;
    QCOMPARE(config.autoStart(), autoStart);
    QCOMPARE(config.exitMode(), exitMode);
}

void TestConfigFile::missingAndUnreadable()
{
    Configuration config;
    QCOMPARE(ConfigFile(path).read(&config), ConfigFile::ReadResult::Missing);
    // A directory at the path exists but cannot be read as a file, which must be told apart from a
    // missing one.
    QVERIFY(QDir().mkdir(path));
    QCOMPARE(ConfigFile(path).read(&config), ConfigFile::ReadResult::Unreadable);
    // A default-constructed Configuration has null strings. Still null after two failed reads
    // means that read() left the caller's object alone and did not fill in defaults.
    QVERIFY(config.hoursPerDay.isNull());
}

void TestConfigFile::hostileKindsAreUnreadable_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("endless device") << QStringLiteral("zero");
    QTest::newRow("FIFO without writer") << QStringLiteral("fifo");
    QTest::newRow("far too large") << QStringLiteral("large");
}

// Each kind is reached through a symbolic link at the configured path, so a check of the link
// alone would not be enough. A plain open of a FIFO without a writer blocks, and reading the
// device never comes to an end, so a wrong read() would hang here instead of failing.
void TestConfigFile::hostileKindsAreUnreadable()
{
    QFETCH(QString, target);
    // The test's own node with the numbers of /dev/zero: a regression must not reach the machine's /dev.
    QCOMPARE(
        ::mknod(QFile::encodeName(dir->filePath(QStringLiteral("zero"))).constData(), S_IFCHR | 0600, makedev(1, 5)),
        0);
    // The nodes and the large file are created for each row, since init() has given the row an
    // empty folder. Making the device node above needs the privilege for it, otherwise that
    // comparison fails.
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    // 2 MiB of ordinary digits: only the size speaks against this file.
    writeAll(dir->filePath(QStringLiteral("large")), QByteArray(2 * 1024 * 1024, '7'));
    QVERIFY(QFile::link(QDir::isAbsolutePath(target) ? target : dir->filePath(target), path));
    Configuration config;
    QCOMPARE(ConfigFile(path).read(&config), ConfigFile::ReadResult::Unreadable);
}

void TestConfigFile::carriageReturnsEndLines()
{
    // Every line ends in CR LF. A CR left on a value would become part of the log file name or the
    // separator and spoil the comparisons below.
    writeAll(path, "7.5\r\nrunning\r\n08:10:00\r\n10.0\r\nJob\r\ntimes.csv\r\n;\r\n01\r\n2\r\n");
    Configuration config;
    QCOMPARE(ConfigFile(path).read(&config), ConfigFile::ReadResult::Read);
    QCOMPARE(config.logFileName, QStringLiteral("times.csv"));
    QCOMPARE(config.separator, QStringLiteral(";"));
    QVERIFY(config.isRunning());
    QCOMPARE(config.comeTime, QStringLiteral("08:10:00"));
    QCOMPARE(config.exitMode(), 1);
    QCOMPARE(config.corner(), 2);
    // Written back the program's own way.
    QVERIFY(ConfigFile(path).write(config, true));
    QCOMPARE(readAll(path), QByteArray("7.5\nrunning\n08:10:00\n10.0\nJob\ntimes.csv\n;\n01\n2\n"));
}

// The column named line is the index from 0 in the default content, and kept tells whether the
// value survives or the default of that line replaces it. The limit for the hours lies between 253
// and 254 characters, while the job description is free text and keeps 100000.
void TestConfigFile::valuesThatCannotBeWhatTheyClaim_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("arrival time") << 2 << QByteArray("08:00:00") << true;
    // Kept as written: the arrival is read from it as a resumed day reads it.
    QTest::newRow("arrival time longer than a time") << 2 << QByteArray("08:00:001") << true;
    QTest::newRow("arrival with a trailing space") << 2 << QByteArray("07:30:00 ") << true;
    QTest::newRow("huge arrival time") << 2 << QByteArray(10 * 1024 * 1024, '8') << false;
    QTest::newRow("hours of the longest value") << 0 << QByteArray(253, '8') << true;
    QTest::newRow("huge hours") << 0 << QByteArray(254, '8') << false;
    QTest::newRow("huge auto-stop hours") << 3 << QByteArray(100000, '9') << false;
    QTest::newRow("huge option flags") << 7 << QByteArray(100000, '1') << false;
    QTest::newRow("huge corner") << 8 << QByteArray(100000, '1') << false;
    QTest::newRow("long job description") << 4 << QByteArray(100000, 'j') << true;
}

void TestConfigFile::valuesThatCannotBeWhatTheyClaim()
{
    QFETCH(int, line);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    // Splitting leaves an empty tenth element after the last line break, so joining restores that
    // break and only the chosen line differs.
    QList<QByteArray> lines = defaultFile.split('\n');
    lines[line] = value;
    const Configuration config = Configuration::fromFileContent(lines.join('\n'));
    // Must follow the line order of the file, because the same index picks the value here and the
    // default below.
    const QString values[] = {config.hoursPerDay,   config.clockState,     config.comeTime,
                              config.autoStopHours, config.jobDescription, config.logFileName,
                              config.separator,     config.optionFlags,    config.miniCorner};
    const QByteArray defaults = defaultFile.split('\n').at(line);
    QCOMPARE(values[line].toLatin1(), kept ? value : defaults);
}

void TestConfigFile::failedWriteLeavesOldFile()
{
    // The good file stays beside both failing writes, so damage to it would show at the end.
    writeAll(path, defaultFile);
    const QString missingDir = dir->filePath(QStringLiteral("nowhere/.stempuhr.conf"));
    QVERIFY(!ConfigFile(missingDir).write(Configuration::defaults(), true));
    QVERIFY(!QFile::exists(missingDir));

    // A directory where the file should be cannot be replaced; nothing else in the folder changes.
    const QString blocked = dir->filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY(!ConfigFile(blocked).write(Configuration::defaults(), true));
    QCOMPARE(readAll(path), defaultFile);
    // Two entries are the old file and the blocked directory. A temporary file left by a failed
    // write would make three; Hidden is needed because the name of the old file begins with a dot.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
