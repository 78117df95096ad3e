/*
 * Checks the month report from the command line: a month of the log goes to a PDF timesheet, to a
 * CSV file or to standard output. Some tests call the command in this process through
 * runCommandLine with a fixed clock; the others start the built program, so that its exit status,
 * both output streams and the files left behind can be seen. Every test starts from a fresh
 * temporary home that init() fills with the October log and a timesheet name. The refusal tests
 * compare the message and then look at the disk, because a refused run must leave the log, the
 * configuration and special files as they were.
 */
#include "CommandRun.h"
#include "HeadlessRun.h"
#include "MonthFixture.h"
#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// The slice from the first "04.10." up to the line that starts with "kein", which has no date.
// That leaves out the September record in front and the undated line behind, so these are exactly
// the bytes a CSV export of October has to give.
const QByteArray octoberRecords =
    octoberLog.mid(octoberLog.indexOf("04.10."), octoberLog.indexOf("kein") - octoberLog.indexOf("04.10."));
} // namespace

// "--monat MM.JJJJ --pdf DATEI" and "--csv DATEI", run in the test and as the real program.
class TestMonthCommand : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so no row sees files
    // that another row made.
    void init();
    void writesTheMonth();
    void refusals_data();
    void refusals();
    void outputsReplaceNothingElse_data();
    void outputsReplaceNothingElse();
    void programWritesWithoutDisplay_data();
    void programWritesWithoutDisplay();
    void dashIsStandardOutput_data();
    void dashIsStandardOutput();
    void standardOutputOntoTheLogIsRefused();

private:
    // Returns the exit status. Pass err to get what was written to standard error; leave it out
    // where the status is enough.
    int run(const QStringList& arguments, QString* err = nullptr);
    QString path(const char* name) const { return home->filePath(QString::fromLatin1(name)); }

    // Replaced by init(). Destroying the old QTemporaryDir deletes its folder with all that a test
    // put there.
    std::unique_ptr<QTemporaryDir> home;
};

void TestMonthCommand::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    // The name stored here is the one writesTheMonth() expects on the page as "Name: Erika
    // Mustermann". A failure in init() makes Qt Test skip the test function.
    QVERIFY(prepareReportHome(*home, octoberLog, "[timesheet]\nname=Erika Mustermann\n"));
}

int TestMonthCommand::run(const QStringList& arguments, QString* err)
{
    // The clock stands at 2 November 2005, so October 2005 is a finished month in every run made
    // in this process.
    return runCommandLine(arguments, QDateTime(QDate(2005, 11, 2), QTime(9, 0)), err);
}

void TestMonthCommand::writesTheMonth()
{
    QString err;
    // One run writes both outputs from the same month.
    QCOMPARE(run({"--monat", "10.2005", "--pdf", path("oktober.pdf"), "--csv", path("oktober.csv")}, &err), 0);
    QCOMPARE(err, QString());
    const QString text = pdfText(readBytes(path("oktober.pdf")));
    // The texts come from different parts of the page: title, name, last day, a note, totals and
    // signature. "+6:15" is the balance carried forward: 2:30 from September, 0:15 from the
    // undated line and 3:30 from October make 375 minutes.
    for (const char* expected : {"Stundenzettel Oktober 2005", "Name: Erika Mustermann", "Mo 31.10.2005",
                                 "Nachtschicht", "Übertrag in den Folgemonat", "+6:15", "Unterschrift Vorgesetzter"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Compared byte for byte: the export has no heading line and repeats the records as they stand
    // in the log.
    QCOMPARE(readBytes(path("oktober.csv")), octoberRecords);
    QCOMPARE(readBytes(path("times.csv")), octoberLog);

    // A month without records still gives its page, and so does a log not written yet.
    QCOMPARE(run({"--monat=02.2005", "--pdf", path("februar.pdf")}), 0);
    // 28 February is the last day of that month in 2005, so the page has its days although the log
    // holds no record for them.
    QVERIFY(pdfText(readBytes(path("februar.pdf"))).contains(QStringLiteral("Mo 28.02.2005")));
    QVERIFY(QFile::remove(path("times.csv")));
    QCOMPARE(run({"--monat=10.2005", "--pdf", path("leer.pdf"), "--csv", path("leer.csv")}, &err), 0);
    // A missing log is reported on standard error but is no failure: the status is 0 and both
    // files are written, the CSV without a byte.
    QCOMPARE(err, "stempuhr: Protokolldatei nicht gefunden: " + path("times.csv") + '\n');
    QVERIFY(pdfText(readBytes(path("leer.pdf"))).contains(QStringLiteral("Mo 31.10.2005")));
    QCOMPARE(readBytes(path("leer.csv")), QByteArray());
    // Reading a log that is not there must not create it.
    QVERIFY(!QFile::exists(path("times.csv")));
}

void TestMonthCommand::refusals_data()
{
    // PDF, LOG and HOME in the arguments are placeholders that refusals() replaces, since the
    // temporary folder is not known here. Status 2 stands for arguments that cannot be used,
    // status 1 for a file that cannot be read or written.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("logIsDirectory");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    const QString pdf = QStringLiteral("PDF");
    QTest::newRow("month 13") << QStringList{"--monat", "13.2005", "--pdf", pdf} << false << 2
                              << "stempuhr: Ungültiger Monat: 13.2005 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    QTest::newRow("slash") << QStringList{"--monat", "10/2005", "--csv", pdf} << false << 2
                           << "stempuhr: Ungültiger Monat: 10/2005 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    // The month needs both digits: "1.2005" is refused and not read as January.
    QTest::newRow("one digit") << QStringList{"--monat", "1.2005", "--pdf", pdf} << false << 2
                               << "stempuhr: Ungültiger Monat: 1.2005 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    QTest::newRow("month 00") << QStringList{"--monat", "00.2005", "--csv", pdf} << false << 2
                              << "stempuhr: Ungültiger Monat: 00.2005 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    // QString::toInt() accepts a leading sign and would read "+005" as 5, so a check of length and
    // number alone would let this year pass.
    QTest::newRow("sign in the year")
        << QStringList{"--monat", "10.+005", "--csv", pdf} << false << 2
        << "stempuhr: Ungültiger Monat: 10.+005 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    // These are the Arabic-Indic digits for 2005. QChar::isDigit() is true for them, so a check
    // built on it would accept the year; just 0 to 9 may count.
    QTest::newRow("other digits") << QStringList{"--monat", QStringLiteral("10.\u0662\u0660\u0660\u0665"), "--csv", pdf}
                                  << false << 2
                                  << QStringLiteral("stempuhr: Ungültiger Monat: 10.\u0662\u0660\u0660\u0665 (erwartet "
                                                    "MM.JJJJ, zum Beispiel 03.2025)\n");
    // A month without a file and a file without a month give the same message, as either option is
    // of no use without the other.
    QTest::newRow("no file") << QStringList{"--monat", "10.2005"} << false << 2
                             << "stempuhr: --monat braucht --pdf DATEI oder --csv DATEI, zum Beispiel --monat "
                                "03.2025 --pdf maerz.pdf.\n";
    QTest::newRow("no month") << QStringList{"--pdf", pdf} << false << 2
                              << "stempuhr: --monat braucht --pdf DATEI oder --csv DATEI, zum Beispiel --monat "
                                 "03.2025 --pdf maerz.pdf.\n";
    // Here --pdf is the last argument and has no value at all. The rows with an empty name below
    // do pass a value, an empty one, and get a message that names the option.
    QTest::newRow("no value") << QStringList{"--monat", "10.2005", "--pdf"} << false << 2
                              << "stempuhr: --monat braucht einen Monat, --pdf und --csv eine Datei, zum Beispiel "
                                 "--monat 03.2025 --pdf maerz.pdf.\n";
    QTest::newRow("with saldo")
        << QStringList{"--monat", "10.2005", "--pdf", pdf, "--saldo"} << false << 2
        << "stempuhr: --monat lässt sich nicht mit --saldo, --woche, --urlaub oder --feiertage verbinden.\n";
    QTest::newRow("pdf twice") << QStringList{"--monat", "10.2005", "--pdf", pdf, "--pdf", "b.pdf"} << false << 2
                               << "stempuhr: --pdf ist mehrfach angegeben.\n";
    QTest::newRow("empty pdf") << QStringList{"--monat", "10.2005", "--pdf", ""} << false << 2
                               << "stempuhr: --pdf braucht einen Dateinamen, zum Beispiel --monat 03.2025 --pdf "
                                  "maerz.pdf.\n";
    // The --pdf beside it is valid, and still out.pdf must not appear: the arguments are checked
    // as a whole before a file is written.
    QTest::newRow("empty csv") << QStringList{"--monat", "10.2005", "--pdf", pdf, "--csv="} << false << 2
                               << "stempuhr: --csv braucht einen Dateinamen, zum Beispiel --monat 03.2025 --csv "
                                  "maerz.csv.\n";
    // Both are rendered and written beside their places before either takes its place.
    QTest::newRow("good pdf, csv in a missing folder")
        << QStringList{"--monat", "10.2005", "--pdf", pdf, "--csv", "HOME/nodir/x.csv"} << false << 1
        << "stempuhr: Kann HOME/nodir/x.csv nicht schreiben: Ordner nicht vorhanden\n";
    QTest::newRow("csv onto a conflict copy")
        << QStringList{"--monat", "10.2005", "--csv", "HOME/times.sync-conflict-20051101-101010-ABCDEFG.csv"} << false
        << 1
        << "stempuhr: HOME/times.sync-conflict-20051101-101010-ABCDEFG.csv ist eine Konfliktkopie der Protokolldatei "
           "und wird nicht überschrieben\n";
    QTest::newRow("csv onto the log") << QStringList{"--monat", "10.2005", "--csv", "LOG"} << false << 1
                                      << "stempuhr: HOME/times.csv ist die Protokolldatei und wird nicht "
                                         "überschrieben\n";
    // Unlike a log that does not exist, one that exists and cannot be read ends the run with
    // status 1.
    QTest::newRow("directory as the log") << QStringList{"--monat", "10.2005", "--pdf", pdf} << true << 1
                                          << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
}

void TestMonthCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, logIsDirectory);
    QFETCH(int, status);
    QFETCH(QString, err);

    // A directory in the log's place gives a path that exists but cannot be read as a file,
    // whatever rights the user running the test has.
    if (logIsDirectory)
        QVERIFY(QFile::remove(path("times.csv")) && QDir(home->path()).mkdir(QStringLiteral("times.csv")));
    // The replacement is case-sensitive, so the option --pdf and names such as b.pdf stay as they
    // are.
    arguments.replaceInStrings(QStringLiteral("PDF"), path("out.pdf"));
    arguments.replaceInStrings(QStringLiteral("LOG"), path("times.csv"));
    arguments.replaceInStrings(QStringLiteral("HOME"), home->path());
    QString errText;
    QCOMPARE(run(arguments, &errText), status);
    // err is the row's own copy from QFETCH, so replacing HOME in it does not touch the table.
    QCOMPARE(errText, err.replace(QStringLiteral("HOME"), home->path()));
    // Holds for each row, also for the one whose PDF is good and whose CSV has no folder: one bad
    // output keeps back the other.
    QVERIFY(!QFile::exists(path("out.pdf")));
    if (!logIsDirectory)
        QCOMPARE(readBytes(path("times.csv")), octoberLog);
}

void TestMonthCommand::outputsReplaceNothingElse_data()
{
    QTest::addColumn<QStringList>("files");
    // The start of the message after "stempuhr: ", with HOME for the temporary folder. The file
    // names in the rows are relative to that folder.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("fifo") << QStringList{"--csv", "pipe"} << "HOME/pipe ist eine benannte Pipe";
    QTest::newRow("device") << QStringList{"--pdf", "null"} << "HOME/null ist ein Gerät";
    QTest::newRow("hard link to the log") << QStringList{"--csv", "hard.csv"} << "HOME/hard.csv ist die Protokolldatei";
    QTest::newRow("symbolic link to the log")
        << QStringList{"--pdf", "link.csv"} << "HOME/link.csv ist die Protokolldatei";
    QTest::newRow("configuration") << QStringList{"--csv", ".stempuhr.conf"}
                                   << "HOME/.stempuhr.conf ist die Konfigurationsdatei";
    // Both options name the same path. Without the refusal the CSV would take the place of the PDF
    // just written.
    QTest::newRow("one file twice") << QStringList{"--pdf", "out.pdf", "--csv", "out.pdf"}
                                    << "HOME/out.pdf ist zweimal als Ausgabe angegeben; die zweite würde die erste";
    // The PDF could be written, but the pipe refuses the CSV, so out.pdf must not be left behind.
    QTest::newRow("good pdf, refused csv")
        << QStringList{"--pdf", "out.pdf", "--csv", "pipe"} << "HOME/pipe ist eine benannte Pipe";
}

void TestMonthCommand::outputsReplaceNothingElse()
{
    QFETCH(QStringList, files);
    QFETCH(QString, refusal);

    // A named pipe without a reader blocks a program that opens it for writing, and renaming a
    // finished file onto it would replace the pipe. The command has to refuse it before doing
    // either.
    QVERIFY(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0);
    // The test's own node with the numbers of /dev/null: a regression must not reach the machine's /dev.
    QCOMPARE(::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    // A hard link is the same file under a second name. Comparing paths cannot find that out; the
    // file's identity on the disk has to be compared.
    QVERIFY(::link(QFile::encodeName(path("times.csv")).constData(), QFile::encodeName(path("hard.csv")).constData()) ==
            0);
    // QFile::link() makes link.csv a symbolic link that points to the log.
    QVERIFY(QFile::link(path("times.csv"), path("link.csv")));
    const QByteArray config = readBytes(path(".stempuhr.conf"));
    // Makes the file names absolute and leaves the options, which start with a dash, alone: "pipe"
    // becomes the path of the pipe in the temporary home.
    for (QString& file : files) {
        if (!file.startsWith(QLatin1Char('-')) && !file.startsWith(QLatin1Char('/')))
            file = home->filePath(file);
    }
    QString err;
    QCOMPARE(run(QStringList{"--monat", "10.2005"} + files, &err), 1);
    // Only the start is compared, because the rows leave out how the sentence ends.
    QVERIFY2(err.startsWith(QStringLiteral("stempuhr: ") + refusal.replace(QStringLiteral("HOME"), home->path())),
             qPrintable(err));
    // One line in total: a refused run says one thing and does not add a second message for the
    // other output.
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    // Looks at the pipe itself after the run. A writer that renames its result into place would
    // have left a regular file here.
    struct stat pipe {};
    QVERIFY(::stat(QFile::encodeName(path("pipe")).constData(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
    // The link must still be a link, and the log behind it is compared below.
    QVERIFY(QFileInfo(path("link.csv")).isSymLink());
    QVERIFY(!QFile::exists(path("out.pdf")));
    QCOMPARE(readBytes(path("times.csv")), octoberLog);
    QCOMPARE(readBytes(path(".stempuhr.conf")), config);
}

void TestMonthCommand::programWritesWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // What the output file must start with. The rows that fail give no bytes, and the test does
    // not use them there.
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("pdf") << QStringList{"--monat", "10.2005", "--pdf", "OUT"} << 0 << QByteArray("%PDF");
    QTest::newRow("csv") << QStringList{"--monat", "10.2005", "--csv", "OUT"} << 0 << octoberRecords;
    QTest::newRow("bad month") << QStringList{"--monat", "00.2005", "--pdf", "OUT"} << 2 << QByteArray();
    // The folder "nirgends" does not exist. The program must refuse and not create it, which the
    // test checks afterwards.
    QTest::newRow("missing directory") << QStringList{"--monat", "10.2005", "--pdf", "nirgends/OUT"} << 1
                                       << QByteArray();
    QTest::newRow("target is a device") << QStringList{"--monat", "10.2005", "--csv", "null"} << 1 << QByteArray();
    // The target "." is the home folder itself.
    QTest::newRow("target is a directory") << QStringList{"--monat", "10.2005", "--csv", "."} << 1 << QByteArray();
}

void TestMonthCommand::programWritesWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, written);

    // The arguments carry the relative name "ergebnis", and the file is looked for in the home:
    // relative names count from the folder the program runs in.
    const QString out = path("ergebnis");
    // Creating a character device normally needs a privilege on Linux (CAP_MKNOD). Without it
    // mknod() returns -1 and the test stops here.
    QCOMPARE(::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    arguments.replaceInStrings(QStringLiteral("OUT"), QStringLiteral("ergebnis"));
    const HeadlessRun run = HeadlessRun::of(QStringLiteral(STEMPUHR_BINARY), home->path(), arguments);
    QVERIFY(run.finished);
    QVERIFY(!run.crashed);
    QCOMPARE(run.status, status);
    const QByteArray& err = run.err;
    // The result goes to the file, so standard output stays empty in success and in failure.
    QCOMPARE(run.out, QByteArray());
    if (status == 0) {
        QVERIFY2(err.isEmpty(), err.constData());
        // A prefix is enough for the PDF, whose further bytes are not fixed here.
        QVERIFY(readBytes(out).startsWith(written));
    } else {
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("stempuhr: "), err.constData());
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(path("nirgends")));
    }
    // The lock file must be gone once the program has ended.
    QVERIFY(!QFile::exists(path(".stempuhr.lock")));
    // Counts regular files, hidden ones included; the device "null" is not among them, as that
    // would need QDir::System. The prepared home has two files, and a successful run adds its
    // output as the third. A forgotten temporary file would raise the count.
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             status == 0 ? 3 : 2);
}

void TestMonthCommand::dashIsStandardOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    // The second output, which goes to a file while the other goes to standard output; empty where
    // a row has none.
    QTest::addColumn<QString>("file");

    QTest::newRow("pdf") << QStringList{"--monat", "10.2005", "--pdf", "-"} << 0 << QByteArray("%PDF") << QString();
    QTest::newRow("csv") << QStringList{"--monat", "10.2005", "--csv", "-"} << 0 << octoberRecords << QString();
    QTest::newRow("csv out, pdf to a file")
        << QStringList{"--monat", "10.2005", "--csv", "-", "--pdf", "blatt.pdf"} << 0 << octoberRecords << "blatt.pdf";
    // The dash also works for the report of a whole year.
    QTest::newRow("year") << QStringList{"--jahr", "2005", "--pdf", "-"} << 0 << QByteArray("%PDF") << QString();
    // Two outputs in one stream could not be told apart, so this is refused like one file named
    // twice.
    QTest::newRow("both out") << QStringList{"--monat", "10.2005", "--csv", "-", "--pdf", "-"} << 1 << QByteArray()
                              << QString();
}

void TestMonthCommand::dashIsStandardOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QString, file);

    const HeadlessRun run = HeadlessRun::of(QStringLiteral(STEMPUHR_BINARY), home->path(), arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.status, status);
    // The failure text is cut to 200 bytes, since a whole PDF would flood the test's output.
    QVERIFY2(run.out.startsWith(out), run.out.left(200).constData());
    // For the CSV the whole stream is compared, so that nothing may follow the records, not even a
    // message.
    if (out == octoberRecords)
        QCOMPARE(run.out, octoberRecords);
    // The dash must not be taken for a file name.
    QVERIFY(!QFile::exists(path("-")));
    if (!file.isEmpty())
        QVERIFY(readBytes(home->filePath(file)).startsWith("%PDF"));
    if (status == 0)
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    else
        QCOMPARE(run.err, QByteArray("stempuhr: - ist zweimal als Ausgabe angegeben; die zweite würde die erste "
                                     "überschreiben\n"));
}

void TestMonthCommand::standardOutputOntoTheLogIsRefused()
{
    // "stempuhr --monat 10.2005 --csv - >> times.csv" would write the month into the log.
    QProcess program;
    // The program inherits the environment of the test, with HOME pointing to the temporary folder
    // so that it finds the prepared log. DISPLAY is taken out, so it has to work without an X
    // server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home->path());
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home->path());
    // Append matches the ">>" of the shell. With Truncate, QProcess would empty the log before the
    // program could refuse anything.
    program.setStandardOutputFile(path("times.csv"), QIODevice::Append);
    program.start(QStringLiteral(STEMPUHR_BINARY), {"--monat", "10.2005", "--csv", "-"});
    // Waits up to 20 seconds. A program that hangs makes this false and fails the test.
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    // The message names the output as it was given, a dash, though it is the file behind the
    // stream that was recognised as the log.
    QCOMPARE(program.readAllStandardError(),
             QByteArray("stempuhr: - ist die Protokolldatei und wird nicht überschrieben\n"));
    QCOMPARE(readBytes(path("times.csv")), octoberLog);
}

QTEST_MAIN(TestMonthCommand)
#include "tst_monthcommand.moc"
