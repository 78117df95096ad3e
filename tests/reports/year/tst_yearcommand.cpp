/*
 * Runs the year's report on a small log in a temporary home and checks the exit status, the error
 * text and the files left behind. Two of the tests go through run(), which works inside the test's
 * own process at a fixed time; the third starts the built program. init() lays out a new home
 * before each test and each row. The table of refusals is built before that, so it names its paths
 * by placeholders, which refusals() fills in.
 */
#include "CommandRun.h"
#include "HeadlessRun.h"
#include "PdfText.h"
#include "YearFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>

// "--jahr JJJJ --pdf DATEI", run in the test and as the real program.
class TestYearCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesTheYear();
    void refusals_data();
    void refusals();
    void programWritesWithoutDisplay();

private:
    int run(const QStringList& arguments, QString* err = nullptr);
    // Points into the current home, so it is of use only once init() has run.
    QString path(const char* name) const { return home->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> home;
};

// The settings supply the name printed on the page and the 30 days of leave from which the
// expected counts follow.
void TestYearCommand::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    QVERIFY(prepareReportHome(
        *home, aprilLog,
        "[timesheet]\nname=Erika Mustermann\n[leave]\nentitlement=2026:30\nemployedSince=2026-01-01\n"));
}

// The time is fixed at 15 April 2026, 09:00, so that the leave of 20 April counts as planned and
// not as taken.
int TestYearCommand::run(const QStringList& arguments, QString* err)
{
    return runCommandLine(arguments, QDateTime(QDate(2026, 4, 15), QTime(9, 0)), err);
}

void TestYearCommand::writesTheYear()
{
    QString err;
    QCOMPARE(run({"--jahr", "2026", "--pdf", path("jahr.pdf")}, &err), 0);
    QCOMPARE(err, QString());
    const QByteArray pdf = readBytes(path("jahr.pdf"));
    const QString info = pdfToolOutput(pdf, QStringLiteral("pdfinfo"));
    // The line break after the 1 matters: without it, 10 pages or more would match too.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
    const QString text = pdfText(pdf);
    // Taken are 2 April and half of 7 April; the leave on the day of sickness doesn't count. With
    // one day planned, 30 - 1.5 - 1 = 27.5 are left. The Gleittage are 1 + 0.5 + 1, the one booked
    // for 21 April included, and all the overtime in the log adds up to -915 minutes, or -15:15.
    for (const char* expected : {"Jahresübersicht 2026", "Name: Erika Mustermann",
                                 "Urlaub 2026: Anspruch 30, genommen 1,5, geplant 1, übrig 27,5",
                                 "Gleittage 2026: 2,5 Tage", "Gleitzeitkonto am 31.12.2026: -15:15"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + text));
    // Making a report must leave the log byte for byte as it was.
    QCOMPARE(readBytes(path("times.csv")), aprilLog);

    // A year without records still gives its page, and so does a log not written yet.
    QCOMPARE(run({"--jahr=2030", "--pdf", path("2030.pdf")}), 0);
    QVERIFY(pdfText(readBytes(path("2030.pdf"))).contains(QStringLiteral("Jahresübersicht 2030")));
    QVERIFY(QFile::remove(path("times.csv")));
    // A log that isn't there is only reported: the status stays 0 and the page is written, with
    // the entitlement from the settings and nothing taken.
    QCOMPARE(run({"--jahr", "2026", "--pdf", path("leer.pdf")}, &err), 0);
    QCOMPARE(err, "stempuhr: Protokolldatei nicht gefunden: " + path("times.csv") + '\n');
    QVERIFY(pdfText(readBytes(path("leer.pdf"))).contains(QStringLiteral("Urlaub 2026: Anspruch 30, genommen 0")));
}

// QtTest calls this before init(), so the new home's path isn't known yet. PDF, LOG, PIPE and HOME
// stand for paths in it.
void TestYearCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("removeLog");
    // In this table 2 goes with arguments that are refused as such, 1 with a file that can't be
    // read or may not be overwritten.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    const QString pdf = QStringLiteral("PDF");
    QTest::newRow("year too early") << QStringList{"--jahr", "1989", "--pdf", pdf} << false << 2
                                    << "stempuhr: Für 1989 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).\n";
    QTest::newRow("year no number") << QStringList{"--jahr", "neunzehn", "--pdf", pdf} << false << 2
                                    << "stempuhr: Ungültiges Jahr: neunzehn (erlaubt sind 1990 bis 2999)\n";
    QTest::newRow("no year") << QStringList{"--jahr"} << false << 2
                             << "stempuhr: --jahr braucht ein Jahr, zum Beispiel --jahr 2025 --pdf jahr.pdf.\n";
    QTest::newRow("no file") << QStringList{"--jahr", "2026"} << false << 2
                             << "stempuhr: --jahr braucht --pdf DATEI, zum Beispiel --jahr 2025 --pdf jahr.pdf.\n";
    QTest::newRow("csv") << QStringList{"--jahr", "2026", "--csv", pdf} << false << 2
                         << "stempuhr: --jahr braucht --pdf DATEI, zum Beispiel --jahr 2025 --pdf jahr.pdf.\n";
    // A proper --pdf doesn't help here: the added --csv alone gets the command refused, and
    // neither file may appear.
    QTest::newRow("pdf and csv") << QStringList{"--jahr", "2026", "--pdf", pdf, "--csv", "HOME/jahr.csv"} << false << 2
                                 << "stempuhr: --jahr braucht --pdf DATEI, zum Beispiel --jahr 2025 --pdf jahr.pdf.\n";
    QTest::newRow("pdf twice") << QStringList{"--jahr", "2026", "--pdf", "HOME/a.pdf", "--pdf", pdf} << false << 2
                               << "stempuhr: --pdf ist mehrfach angegeben.\n";
    QTest::newRow("onto the merge memory")
        << QStringList{"--jahr", "2026", "--pdf", "HOME/.local/state/stempuhr/merge-memory"} << false << 1
        << "stempuhr: HOME/.local/state/stempuhr/merge-memory ist die Liste der in der Tabelle entfernten Einträge "
           "und wird nicht überschrieben\n";
    QTest::newRow("with a month") << QStringList{"--jahr", "2026", "--monat", "04.2026", "--pdf", pdf} << false << 2
                                  << "stempuhr: --jahr lässt sich nicht mit --monat, --saldo, --woche, --urlaub oder "
                                     "--feiertage verbinden.\n";
    QTest::newRow("extra argument") << QStringList{"--jahr", "2026", "--pdf", pdf, "BY"} << false << 2
                                    << "stempuhr: Unerwartetes Argument: BY\n";
    QTest::newRow("onto the log") << QStringList{"--jahr", "2026", "--pdf", "LOG"} << false << 1
                                  << "stempuhr: HOME/times.csv ist die Protokolldatei und wird nicht überschrieben\n";
    QTest::newRow("onto a pipe") << QStringList{"--jahr", "2026", "--pdf", "PIPE"} << false << 1
                                 << "stempuhr: HOME/pipe ist eine benannte Pipe und wird nicht überschrieben\n";
    // Unlike a log that isn't there, which still gives a page, one that exists but can't be read
    // ends the command.
    QTest::newRow("log is a directory") << QStringList{"--jahr", "2026", "--pdf", pdf} << true << 1
                                        << "stempuhr: Protokolldatei nicht lesbar: HOME/times.csv\n";
}

void TestYearCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, removeLog);
    QFETCH(int, status);
    QFETCH(QString, err);

    // The file has to go first, since a directory can't be made under a name already taken.
    if (removeLog) {
        QVERIFY(QFile::remove(path("times.csv")));
        QVERIFY(QDir(home->path()).mkdir(QStringLiteral("times.csv")));
    }
    // Opening a pipe for writing normally blocks until someone reads, so the command has to
    // recognise it beforehand. It is made for every row, which lets the check at the end be the
    // same for all.
    QVERIFY(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0);
    arguments.replaceInStrings(QStringLiteral("PDF"), path("out.pdf"));
    arguments.replaceInStrings(QStringLiteral("LOG"), path("times.csv"));
    arguments.replaceInStrings(QStringLiteral("PIPE"), path("pipe"));
    // HOME is replaced in the arguments here and in the expected message below, because the
    // message names the full path.
    arguments.replaceInStrings(QStringLiteral("HOME"), home->path());
    QString errText;
    QCOMPARE(run(arguments, &errText), status);
    QCOMPARE(errText, err.replace(QStringLiteral("HOME"), home->path()));
    // No refusal may leave output behind, not even under the first of two names or the CSV's.
    QVERIFY(!QFile::exists(path("out.pdf")));
    QVERIFY(!QFile::exists(path("a.pdf")));
    QVERIFY(!QFile::exists(path("jahr.csv")));
    // The word struct is needed because a function is called stat as well. lstat() doesn't follow
    // links, so a link put in the pipe's place would be noticed.
    struct stat pipe {};
    QVERIFY(::lstat(QFile::encodeName(path("pipe")).constData(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
    if (!removeLog)
        QCOMPARE(readBytes(path("times.csv")), aprilLog);
}

void TestYearCommand::programWritesWithoutDisplay()
{
    // The file's name is relative, and the page is then looked for in the home directory, so the
    // program has to run there.
    const HeadlessRun run =
        HeadlessRun::of(QStringLiteral(STEMPUHR_BINARY), home->path(), {"--jahr", "2026", "--pdf", "jahr.pdf"});
    // The status says something only about a program that came to its own end, hence these two
    // checks before it.
    QVERIFY(run.finished);
    QVERIFY(!run.crashed);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QVERIFY(readBytes(path("jahr.pdf")).startsWith("%PDF"));
    // A mere report may leave no lock file in the home directory.
    QVERIFY(!QFile::exists(path(".stempuhr.lock")));
}

// run() lays out the PDF in this process, and Qt's fonts need a GUI application for that.
QTEST_MAIN(TestYearCommand)
#include "tst_yearcommand.moc"
