/*
 * Checks which names OutputTarget refuses as an output, and with which sentence. The setup fills a
 * temporary HOME with the program's own files, special files and links, so that one file can be
 * reached under several names. The table then pairs a log and a target with the expected refusal,
 * where an empty text means that the name is accepted. Further tests cover lists that name one
 * file twice and a guard that protects a second log. The guard is asked only for its answer; no
 * output is written.
 */
#include "ChangeJournal.h"
#include "ConflictMerge.h"
#include "DayStateFile.h"
#include "MergeMemory.h"
#include "OutputTarget.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The names an export or timesheet may be written to, and the files it must never replace.
class TestOutputTarget : public QObject {
    Q_OBJECT

private slots:
    void init();
    void refusesWhatIsNotAnOutput_data();
    void refusesWhatIsNotAnOutput();
    void oneFileNamedTwice_data();
    void oneFileNamedTwice();
    void anotherLogIsGuardedToo();

private:
    // Absolute paths pass unchanged, so the default paths of the program's files and short names
    // below HOME can go through the same code.
    QString path(const QString& name) const { return name.startsWith('/') ? name : home->filePath(name); }

    std::unique_ptr<QTemporaryDir> home;
};

void TestOutputTarget::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // Has to come before the default paths are asked for below, as they depend on these variables.
    qputenv("HOME", QFile::encodeName(home->path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("sub")));
    const QString keptCopy = ConflictMerge::keptCopiesDirectory() + "/times.sync-conflict-20261224-153939-BT7744Z.csv";
    for (const QString& name :
         {QStringLiteral("times.csv"), QStringLiteral(".stempuhr.conf"), QStringLiteral("alt.pdf"),
          SettingsStore::defaultPath(), DayStateFile::defaultPath(), MergeMemory::defaultPath(), keptCopy,
          QStringLiteral("times.sync-conflict-20270101-101010-ABCDEFG.csv")}) {
        // The default paths may lie in folders that a fresh HOME doesn't have yet.
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        // The files stay empty: the guard is expected to judge them by name and identity.
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600) == 0);
    // The test's own device node: a regression must not reach the machine's /dev.
    QVERIFY(::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0);
    // An ordinary name outside the folder of kept copies, but the same inode as the copy inside
    // it.
    QVERIFY(::link(QFile::encodeName(keptCopy).constData(), QFile::encodeName(path("kept.csv")).constData()) == 0);
    QVERIFY(QFile::link(path("times.csv"), path("sub/link.csv")));
    // never.csv isn't created, so this link points to nothing; one row uses that name as its log.
    QVERIFY(QFile::link(path("never.csv"), path("dangling.csv")));
    QVERIFY(::link(QFile::encodeName(path("times.csv")).constData(), QFile::encodeName(path("hard.csv")).constData()) ==
            0);
}

// PATH in a refusal is replaced by the tested path. The capitalised targets SETTINGS, STATE,
// MEMORY and JOURNAL, and the folder KEPT, are replaced by real locations in the test itself,
// because this table can be built before HOME is set for the row.
void TestOutputTarget::refusesWhatIsNotAnOutput_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");

    const QString log = QStringLiteral("times.csv");
    // The file doesn't exist; a name that is merely new is accepted.
    QTest::newRow("new name") << log << "neu.pdf"
                              << "";
    QTest::newRow("regular file") << log << "alt.pdf"
                                  << "";
    QTest::newRow("fifo") << log << "pipe"
                          << "PATH ist eine benannte Pipe und wird nicht überschrieben";
    QTest::newRow("device") << log << "null"
                            << "PATH ist ein Gerät und wird nicht überschrieben";
    QTest::newRow("directory") << log << "sub"
                               << "PATH ist ein Verzeichnis und wird nicht überschrieben";
    // The text differs from the log's path, but both lead to the same file, so comparing plain
    // strings would miss it.
    QTest::newRow("log") << log << "sub/../times.csv"
                         << "PATH ist die Protokolldatei und wird nicht überschrieben";
    // Neither name nor path gives this one away; only the shared inode does.
    QTest::newRow("hard link") << log << "hard.csv"
                               << "PATH ist die Protokolldatei und wird nicht überschrieben";
    QTest::newRow("symbolic link") << log << "sub/link.csv"
                                   << "PATH ist die Protokolldatei und wird nicht überschrieben";
    // Neither file exists, so there is no inode to compare. The link has to be followed to the
    // name it points to.
    QTest::newRow("link to a log not written yet") << "never.csv"
                                                   << "dangling.csv"
                                                   << "PATH ist die Protokolldatei und wird nicht überschrieben";
    QTest::newRow("configuration") << log << ".stempuhr.conf"
                                   << "PATH ist die Konfigurationsdatei und wird nicht überschrieben";
    QTest::newRow("settings") << log << "SETTINGS"
                              << "PATH ist die Einstellungsdatei und wird nicht überschrieben";
    QTest::newRow("state file") << log << "STATE"
                                << "PATH ist die Datei des laufenden Tages und wird nicht überschrieben";
    // No such file is created in the setup, so the name alone must be enough.
    QTest::newRow("instance lock") << log << ".stempuhr.lock"
                                   << "PATH ist die Sperrdatei des Programms und wird nicht überschrieben";
    // The lock's name comes from the log's: a dot, "times.csv" and ".lock". It doesn't exist here
    // either.
    QTest::newRow("lock beside the log") << log << ".times.csv.lock"
                                         << "PATH ist die Sperrdatei des Protokolls und wird nicht überschrieben";
    QTest::newRow("merge memory") << log << "MEMORY"
                                  << "PATH ist die Liste der in der Tabelle entfernten Einträge und wird nicht "
                                     "überschrieben";
    QTest::newRow("kept conflict copy") << log << "KEPT/times.sync-conflict-20261224-153939-BT7744Z.csv"
                                        << "PATH ist eine aufbewahrte Konfliktkopie und wird nicht überschrieben";
    // Any name in that folder is refused, whether or not it looks like a conflict copy and whether
    // or not it exists.
    QTest::newRow("new name among the kept copies")
        << log << "KEPT/neu.csv"
        << "PATH ist eine aufbewahrte Konfliktkopie und wird nicht überschrieben";
    QTest::newRow("hard link to a kept copy") << log << "kept.csv"
                                              << "PATH ist eine aufbewahrte Konfliktkopie und wird nicht überschrieben";
    QTest::newRow("conflict copy beside the log")
        << log << "times.sync-conflict-20270101-101010-ABCDEFG.csv"
        << "PATH ist eine Konfliktkopie der Protokolldatei und wird nicht überschrieben";
    // Written there, it would be merged into the log at the next start.
    QTest::newRow("new name of a conflict copy")
        << log << "sub/../times (conflicted copy 2027-01-02 101010).csv"
        << "PATH ist eine Konfliktkopie der Protokolldatei und wird nicht überschrieben";
    // The same file name is accepted one folder further down, because it doesn't lie beside the
    // log.
    QTest::newRow("a copy's name elsewhere") << log << "sub/times.sync-conflict-20270101-101010-ABCDEFG.csv"
                                             << "";
    // The test creates this file before asking, unlike the journals in the rows that follow.
    QTest::newRow("another computer's journal") << log << "times.csv.aenderungen-laptop-1a2b"
                                                << "PATH ist ein Änderungsprotokoll und wird nicht überschrieben";
    QTest::newRow("this computer's journal, not written yet")
        << log << "JOURNAL"
        << "PATH ist ein Änderungsprotokoll und wird nicht überschrieben";
    // The leading "sub/../" leads back to the log's folder, but also keeps the test from creating
    // the file, so this checks a name that doesn't exist yet.
    QTest::newRow("new name of a journal") << log << "sub/../times.csv.aenderungen-neu"
                                           << "PATH ist ein Änderungsprotokoll und wird nicht überschrieben";
    QTest::newRow("a journal's name elsewhere") << log << "sub/times.csv.aenderungen-neu"
                                                << "";
}

void TestOutputTarget::refusesWhatIsNotAnOutput()
{
    QFETCH(QString, log);
    QFETCH(QString, target);
    QFETCH(QString, refusal);

    // The places below HOME are known only once the test's HOME is set.
    QString targetPath = target == QLatin1String("SETTINGS") ? SettingsStore::defaultPath()
                         : target == QLatin1String("STATE")  ? DayStateFile::defaultPath()
                         : target == QLatin1String("MEMORY") ? MergeMemory::defaultPath()
                         : target == QLatin1String("JOURNAL")
                             ? ChangeJournal::fileName(path(log), ChangeJournal::localComputer())
                             : path(target);
    // path() has turned "KEPT/neu.csv" into a path below HOME; its first part is now exchanged for
    // the real folder. Targets without KEPT stay as they are.
    targetPath.replace(home->filePath("KEPT"), ConflictMerge::keptCopiesDirectory());
    // Matches only the row of the other computer's journal, as the other journal targets begin
    // with "sub/" or are called JOURNAL.
    if (target.startsWith(QLatin1String("times.csv.aenderungen-"))) {
        QFile journal(targetPath);
        QVERIFY(journal.open(QIODevice::WriteOnly));
    }
    // The refusal must name the path just as it was passed in, not the file a link or "sub/../"
    // leads to.
    QCOMPARE(OutputTarget::guarding(path(log)).refusal(targetPath), refusal.replace("PATH", targetPath));
}

void TestOutputTarget::oneFileNamedTwice_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("refused");

    QTest::newRow("two names") << QStringList{"a.pdf", "a.csv"} << false;
    // a.pdf doesn't exist, so the two spellings can be matched only by resolving the path.
    QTest::newRow("one new name") << QStringList{"a.pdf", "sub/../a.pdf"} << true;
    QTest::newRow("one file") << QStringList{"alt.pdf", "alt.pdf"} << true;
    // Here the names differ completely, and the link leads to the existing alt.pdf.
    QTest::newRow("through a link") << QStringList{"alt.pdf", "sub/alt"} << true;
}

void TestOutputTarget::oneFileNamedTwice()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, refused);

    // Made for each row, since init gives every row a new directory.
    QVERIFY(QFile::link(path("alt.pdf"), path("sub/alt")));
    QStringList paths;
    for (const QString& target : targets)
        paths << path(target);
    const QString refusal = OutputTarget::guarding(path("times.csv")).refusal(paths);
    // The sentence names the last path in the spelling given, for example the link and not
    // alt.pdf.
    QCOMPARE(refusal, refused ? QStringLiteral("%1 ist zweimal als Ausgabe angegeben; die zweite würde die erste "
                                               "überschreiben")
                                    .arg(paths.last())
                              : QString());
}

// A second table guards the configured log as well as the file it shows.
void TestOutputTarget::anotherLogIsGuardedToo()
{
    // With alt.pdf as the log, times.csv means nothing to the guard, so its hard link is accepted
    // at first.
    OutputTarget guard = OutputTarget::guarding(path("alt.pdf"));
    QCOMPARE(guard.refusal(path("hard.csv")), QString());
    // From here on the same guard refuses hard.csv, which shows that the call adds to an existing
    // guard.
    guard.alsoGuarding(path("times.csv"));
    QCOMPARE(guard.refusal(path("hard.csv")),
             path("hard.csv") + QStringLiteral(" ist die Protokolldatei und wird nicht überschrieben"));
    // The second log brings its lock file along, though that file doesn't exist.
    QCOMPARE(guard.refusal(path(".times.csv.lock")),
             path(".times.csv.lock") +
                 QStringLiteral(" ist die Sperrdatei des Protokolls und wird nicht überschrieben"));
}

QTEST_MAIN(TestOutputTarget)
#include "tst_outputtarget.moc"
