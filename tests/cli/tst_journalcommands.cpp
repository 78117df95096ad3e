/*
 * Tests the journal queries and the conflict merge by running the command line in-process against
 * real files in a temporary directory. Two home directories stand for two computers whose
 * configurations name the same log, so switching HOME decides which computer writes or asks. The
 * shared setup puts one record into the log directly and three through the journaled append,
 * alternating between the homes. Each test then edits the log or a journal, or saves or merges,
 * and compares exit status and output with exact German texts. The computers' ids are read back
 * from the homes, because the expected texts contain them.
 */
#include "ChangeJournal.h"
#include "CommandLine.h"
#include "ConflictMerge.h"
#include "DayLog.h"
#include "FakeClock.h"
#include "FileBytes.h"
#include "FlexSettings.h"
#include "LogFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimeZone>

#include <sys/stat.h>

namespace {
struct Answer {
    int status;
    QString out;
    QString err;
};

Answer query(const QStringList& arguments)
{
    // The clock stands after the March and February moments used here, so the changes under test
    // lie in the past when the query runs.
    const FakeClock clock(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    Answer answer;
    QTextStream outStream(&answer.out);
    QTextStream errStream(&answer.err);
    answer.status = CommandLine::run(QStringList{"stempuhr"} + arguments, clock, outStream, errStream, nullptr);
    return answer;
}

QDateTime at(int day, int hour)
{
    // The fixed offset of 3600 seconds keeps these moments, and the times expected in the
    // listings, independent of the zone of the machine running the test.
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone(3600));
}

// This record carries its own line end because it is written to the file as it stands; the three
// below have none, since append() adds it and the expected messages quote the bare record.
const QByteArray old = "27.02.2026 (Fr);08:00:00;16:00:00;+0:30;vorher\n";
const QByteArray monday = "09.03.2026 (Mo);08:00:00;16:00:00;+0:30;a";
const QByteArray tuesday = "10.03.2026 (Di);08:00:00;17:00:00;+1:30;b";
const QByteArray wednesday = "11.03.2026 (Mi);09:00:00;17:00:00;+0:30;a";
} // namespace

// The journal's queries over a log written from two computers (two homes, one synced folder).
class TestJournalCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void checkFindsWhatChangedOutside_data();
    void checkFindsWhatChangedOutside();
    void changesOfBothComputersByMoment();
    void monthCheckValue();
    void mergeIsJournaledWithTheCopysName();
    void usageAndUnreadableJournals_data();
    void usageAndUnreadableJournals();

private:
    QString log() const { return dir->filePath("Sync/times.csv"); }
    // Later writes and queries run as that computer.
    void beComputer(const QString& name);
    // The record comes without its line end. The last argument is the action that the listing
    // shows after the computer's id.
    void append(const QByteArray& record, const QDateTime& moment, const QString& what = "Geht");
    QString journalOf(const QString& home) const;

    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test calls this before each test function and again for each data row, so every row starts
// with a new directory and new journals. It leaves the office as the current computer.
void TestJournalCommands::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    // With these variables set, configuration and state could be looked up outside the test's
    // homes, and journalOf() would not find the id under .local/state.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(QDir().mkpath(dir->filePath("Sync")));
    for (const QString home : {"office", "laptop"}) {
        QVERIFY(QDir().mkpath(dir->filePath(home + "/.config/stempuhr")));
        QVERIFY(writeBytes(dir->filePath(home + "/.stempuhr.conf"),
                           "7.5\nclosed\n08:00:00\n10.0\nArbeit\n" + log().toLatin1() + "\n;\n01\n0\n"));
    }
    // Written past the journal and before the first append, so that no journal holds this record's
    // text. The row about a record older than the journal depends on this order.
    QVERIFY(writeBytes(log(), old));
    beComputer("office");
    append(monday, at(9, 16));
    beComputer("laptop");
    append(tuesday, at(10, 17));
    beComputer("office");
    append(wednesday, at(11, 17));
}

void TestJournalCommands::beComputer(const QString& name)
{
    // The environment belongs to the whole process, so the choice holds until the next call.
    qputenv("HOME", QFile::encodeName(dir->filePath(name)));
}

void TestJournalCommands::append(const QByteArray& record, const QDateTime& moment, const QString& what)
{
    QVERIFY(DayLog::append(log(), QString::fromLatin1(record + '\n'), {what, {}, moment}));
}

// Works only for a home that has already journaled something: the id is read from its state
// directory, and readBytes() would otherwise return its "<unreadable>" text as the id.
QString TestJournalCommands::journalOf(const QString& home) const
{
    const QByteArray id = readBytes(dir->filePath(home + "/.local/state/stempuhr/computer")).trimmed();
    return ChangeJournal::fileName(log(), QString::fromLatin1(id));
}

void TestJournalCommands::checkFindsWhatChangedOutside_data()
{
    // Each row replaces "from" with "to" in the log behind the journal's back. An empty "from"
    // leaves the log alone, and an empty "finding" means that the check must report agreement.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("finding");
    QTest::newRow("nothing") << QByteArray() << QByteArray() << "";
    QTest::newRow("a record changed")
        << tuesday << QByteArray(tuesday).replace("17:00:00;+1:30", "18:00:00;+2:30")
        << QString::fromUtf8(
               "außerhalb von Stempuhr geändert: 10.03.2026 (Di);08:00:00;18:00:00;+2:30;b (war: " + tuesday + ")\n");
    // The line end is part of the search text, so the whole line goes and no blank one stays
    // behind.
    QTest::newRow("a record removed") << wednesday + '\n'
                                      << QByteArray()
                                      << QString::fromUtf8("außerhalb von Stempuhr entfernt: " + wednesday + "\n");
    QTest::newRow("a record added")
        << wednesday + '\n'
        << wednesday + "\n12.03.2026 (Do);08:00:00;16:00:00;+0:30;a\n"
        << QString::fromUtf8("außerhalb von Stempuhr hinzugefügt: 12.03.2026 (Do);08:00:00;16:00:00;+0:30;a\n");
    // Only a summary with counts can be expected here. The count is 1 before and after, so the
    // finding has to come from the content, not from the number of records.
    QTest::newRow("a record older than the journal changed")
        << old << QByteArray(old).replace("16:00", "15:00")
        << QString::fromUtf8(
               "außerhalb von Stempuhr geändert: Einträge von vor dem Änderungsprotokoll (1 Einträge, damals 1)\n");
}

void TestJournalCommands::checkFindsWhatChangedOutside()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, finding);
    if (!from.isEmpty()) {
        const QByteArray bytes = readBytes(log());
        // Without this, a search text that no longer matches would replace nothing, and the row
        // would test an untouched log.
        QVERIFY(bytes.contains(from));
        QVERIFY(writeBytes(log(), QByteArray(bytes).replace(from, to)));
    }
    // The entries directly inside the temporary directory, which are Sync, office and laptop; the
    // same listing is compared after both queries.
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Answer answer = query({"--aenderungen-pruefen"});
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.out, finding.isEmpty() ? "Protokolldatei und Änderungsprotokolle stimmen überein.\n" : finding);
    QCOMPARE(answer.status, finding.isEmpty() ? 0 : 1);
    // Read only: from the laptop too, whose journal begins later.
    beComputer("laptop");
    QCOMPARE(query({"--aenderungen-pruefen"}).status, finding.isEmpty() ? 0 : 1);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestJournalCommands::changesOfBothComputersByMoment()
{
    QByteArray content = readBytes(log());
    // The whole Monday record is the search text because Wednesday's also ends in "+0:30;a"; the
    // shorter text would change both.
    content.replace(monday, QByteArray(monday).replace("+0:30;a", "+0:30;Besprechung"));
    beComputer("laptop");
    // The laptop changes a record that the office wrote, so the listing must show the change under
    // the laptop's id while the original entry keeps the office's.
    QCOMPARE(LogFile().save(log(), content, {"Tabelle", "falsches Projekt", at(12, 8)}), LogFile::WriteResult::Written);
    const QString officeId =
        QString::fromLatin1(readBytes(dir->filePath("office/.local/state/stempuhr/computer")).trimmed());
    const QString laptopId =
        QString::fromLatin1(readBytes(dir->filePath("laptop/.local/state/stempuhr/computer")).trimmed());
    const Answer answer = query({"--aenderungen", "03.2026"});
    QCOMPARE(answer.status, 0);
    QCOMPARE(answer.err, QString());
    // The last, empty element gives the text its final line end through join(). A reason in
    // brackets is expected only for the save, as the three appends passed none.
    QCOMPARE(answer.out,
             QStringList({"09.03.2026 16:00:00 " + officeId + " Geht hinzugefügt: " + monday,
                          "10.03.2026 17:00:00 " + laptopId + " Geht hinzugefügt: " + tuesday,
                          "11.03.2026 17:00:00 " + officeId + " Geht hinzugefügt: " + wednesday,
                          "12.03.2026 08:00:00 " + laptopId + " Tabelle geändert: " + monday + " → " +
                              QByteArray(monday).replace("+0:30;a", "+0:30;Besprechung") + " (Grund: falsches Projekt)",
                          ""})
                 .join('\n'));
    // Without a month the opening lines are listed too; another month has none of these changes.
    QCOMPARE(query({"--aenderungen"}).out.count("Änderungsprotokoll begonnen (neues Änderungsprotokoll)"), 2);
    QCOMPARE(query({"--aenderungen", "02.2026"}).out, QString());
    // A change saved through LogFile is journaled, so the check still finds agreement, unlike
    // after the direct writes in checkFindsWhatChangedOutside().
    QCOMPARE(query({"--aenderungen-pruefen"}).status, 0);
}

void TestJournalCommands::monthCheckValue()
{
    const Answer first = query({"--aenderungen-pruefen", "03.2026"});
    QCOMPARE(first.status, 0);
    // The pattern is anchored at both ends: for a matching log the output is this one line and no
    // findings.
    QVERIFY2(QRegularExpression("^Prüfwert 03\\.2026: [0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}\n$")
                 .match(first.out)
                 .hasMatch(),
             qPrintable(first.out));
    QCOMPARE(query({"--aenderungen-pruefen", "03.2026"}).out, first.out);
    const QString february = query({"--aenderungen-pruefen", "02.2026"}).out;

    // A change of another month leaves March's value; one of March changes it, by hand or not.
    QByteArray content = readBytes(log());
    // This replace() alters content itself, so the later edits build on "Vorher" and February does
    // not change again.
    QCOMPARE(LogFile().save(log(), content.replace("vorher", "Vorher"), {"Tabelle", {}, at(12, 8)}),
             LogFile::WriteResult::Written);
    QCOMPARE(query({"--aenderungen-pruefen", "03.2026"}).out, first.out);
    QVERIFY(query({"--aenderungen-pruefen", "02.2026"}).out != february);
    // Edits a copy, so content still has "+1:30;b" and the direct write further down can replace
    // it once more, with "d" instead of "c".
    QCOMPARE(LogFile().save(log(), QByteArray(content).replace("+1:30;b", "+1:30;c"), {"Tabelle", {}, at(12, 9)}),
             LogFile::WriteResult::Written);
    const QString changed = query({"--aenderungen-pruefen", "03.2026"}).out;
    QVERIFY(changed != first.out);
    QVERIFY(writeBytes(log(), QByteArray(content).replace("+1:30;b", "+1:30;d")));
    const Answer edited = query({"--aenderungen-pruefen", "03.2026"});
    QCOMPARE(edited.status, 1);
    // Searches for the earlier line instead of comparing whole outputs, because findings about the
    // edit may be printed as well.
    QVERIFY(!edited.out.contains(changed.trimmed()));
}

void TestJournalCommands::mergeIsJournaledWithTheCopysName()
{
    // The laptop's day reaches the office only as a conflict copy: the office's log went on alone.
    const QByteArray officeLog = readBytes(log());
    beComputer("laptop");
    const QByteArray thursday = "12.03.2026 (Do);08:00:00;16:00:00;+0:30;b";
    append(thursday, at(12, 16));
    const QString copy = "times.sync-conflict-20260312-160000-ABCDEFG.csv";
    // The log that includes Thursday becomes the copy, and the office's earlier bytes take its
    // place. The copy has to lie beside the log, since the merge is given only the log's path.
    QVERIFY(QFile::rename(log(), dir->filePath("Sync/" + copy)));
    QVERIFY(writeBytes(log(), officeLog));
    beComputer("office");
    const ConflictMerge::Report report = ConflictMerge::run(log(), ";", FlexSettings(), at(12, 18));
    // The copy holds five records, but four of them are in the office's log already, so only
    // Thursday counts as added.
    QCOMPARE(report.added, 1);
    QVERIFY(readBytes(log()).contains(thursday));

    const QStringList lines = query({"--aenderungen", "03.2026"}).out.split('\n', Qt::SkipEmptyParts);
    // Three lines from init(), the laptop's append and the office's merge. Checking the size first
    // also guards the indexing below.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[3].contains(" Geht hinzugefügt: " + thursday), qPrintable(lines[3]));
    QVERIFY2(lines[4].startsWith("12.03.2026 18:00:00 ") &&
                 lines[4].endsWith(" Zusammenführung hinzugefügt: " + thursday + " (Grund: " + copy + ")"),
             qPrintable(lines[4]));
    // The record came once, through the copy: the check counts it once.
    const Answer check = query({"--aenderungen-pruefen"});
    QCOMPARE(check.out, "Protokolldatei und Änderungsprotokolle stimmen überein.\n");
    QCOMPARE(check.status, 0);
}

void TestJournalCommands::usageAndUnreadableJournals_data()
{
    // "ID" and "JOURNAL" in the expected texts are placeholders: this function runs before init()
    // creates the journals, so the real names are filled in by the test. Status 2 stands for wrong
    // usage, 1 for a finding or an unreadable journal.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("wrong month") << QStringList{"--aenderungen", "13.2026"} << "" << 2 << ""
                                 << "stempuhr: Ungültiger Monat: 13.2026 (erwartet MM.JJJJ, zum Beispiel 03.2025)\n";
    QTest::newRow("with another query") << QStringList{"--aenderungen-pruefen", "--saldo"} << "" << 2 << ""
                                        << "stempuhr: --aenderungen und --aenderungen-pruefen lassen sich mit keiner "
                                           "anderen Abfrage verbinden.\n";
    QTest::newRow("two months") << QStringList{"--aenderungen", "03.2026", "04.2026"} << "" << 2 << ""
                                << "stempuhr: Unerwartetes Argument: 04.2026\n";
    // Opening a FIFO for reading normally blocks until a writer comes, so a query that opened it
    // like a plain file would hang here instead of reporting it.
    QTest::newRow("journal is a FIFO") << QStringList{"--aenderungen-pruefen"} << "fifo" << 1 << ""
                                       << "stempuhr: Änderungsprotokoll nicht lesbar: JOURNAL\n";
    QTest::newRow("a byte changed") << QStringList{"--aenderungen-pruefen"} << "byte" << 1
                                    << "times.csv.aenderungen-ID, Zeile 3: Kette unterbrochen (Zeile davor geändert "
                                       "oder entfernt)\n"
                                    << "";
    QTest::newRow("a line removed") << QStringList{"--aenderungen-pruefen"} << "line" << 1
                                    << "times.csv.aenderungen-ID, Zeile 2: Kette unterbrochen (Zeile davor geändert "
                                       "oder entfernt)\n"
                                    << "";
}

void TestJournalCommands::usageAndUnreadableJournals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, damage);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString journal = journalOf("office");
    // A journal's file name is the log's prefix followed by the computer's id, so what remains
    // after the prefix is the id.
    const QString id = QFileInfo(journal).fileName().mid(ChangeJournal::namePrefix(log()).size());
    if (damage == "fifo") {
        // mkfifo() fails if the name is taken, so the journal has to go first.
        QVERIFY(QFile::remove(journal));
        QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
    } else if (damage == "byte") {
        QByteArray bytes = readBytes(journal);
        const qsizetype at = bytes.indexOf(monday);
        // Turns "09.03.2026" into "08.03.2026": the line keeps its length and form, and only its
        // content differs from what was chained.
        bytes[at + 1] = '8';
        QVERIFY(writeBytes(journal, bytes));
    } else if (damage == "line") {
        QList<QByteArray> lines = readBytes(journal).split('\n');
        lines.removeAt(1);
        QVERIFY(writeBytes(journal, lines.join('\n')));
    }
    const Answer answer = query(arguments);
    QCOMPARE(answer.err, QString(err).replace("JOURNAL", journal));
    // The finding of a damaged journal comes first; what the log then fails to match follows it.
    const QString expected = QString(out).replace("ID", id);
    // left(-1) returns the whole output, so a row with no expected text demands that nothing was
    // printed, while the others compare only the beginning.
    QCOMPARE(answer.out.left(expected.isEmpty() ? -1 : expected.size()), expected);
    QCOMPARE(answer.status, status);
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestJournalCommands)
#include "tst_journalcommands.moc"
