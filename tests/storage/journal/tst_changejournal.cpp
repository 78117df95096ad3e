/*
 * Checks the journal kept for a log file, mostly through the writers that fill it: DayLog::append
 * and LogFile::save change times.csv in a temporary directory, and the tests read the journal's
 * bytes back as lines. A fresh journal gets an opening line that describes the log, then a line
 * for each record changed, which names the hash of the line before it. The first tests cover the
 * line format and the names of computer and journal. The later ones damage the journal, block it
 * or leave it half written, and look at what the next change makes of it.
 */
#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "DayLog.h"
#include "DayRecord.h"
#include "FileBytes.h"
#include "JournalLine.h"
#include "JournalLines.h"
#include "LogFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
// Bare records without a line end, as the journal's before and after fields hold them; whoever
// writes one to the log adds the '\n'. Each is 41 bytes long, so a log of two takes 84.
const QByteArray monday = "09.03.2026 (Mo);08:00:00;16:00:00;+0:30;a";
const QByteArray tuesday = "10.03.2026 (Di);08:00:00;17:00:00;+1:30;a";
const QByteArray wednesday = "11.03.2026 (Mi);09:00:00;17:00:00;+0:30;a";
// The fixed offset of 3600 seconds makes the encoded moment end in +01:00, whatever time zone the
// machine is set to.
const QDateTime moment(QDate(2026, 3, 12), QTime(17, 0), QTimeZone(3600));
} // namespace

class TestChangeJournal : public QObject {
    Q_OBJECT

private slots:
    void init();
    void lineRoundTrip();
    void computerNameIsKeptPerUser();
    // Qt Test runs the function of the same name without _data once for each row added here.
    void journalNameIsNoConflictCopy_data();
    void journalNameIsNoConflictCopy();
    void writersJournalTheirLines_data();
    void writersJournalTheirLines();
    void tableSaveJournalsOnlyItsChanges();
    void chainNamesTheLineBefore();
    void damagedJournalStartsANewChain_data();
    void damagedJournalStartsANewChain();
    void unwritableJournalIsToldAndTheDayRecorded();
    void pendingLinesAreSettledByTheLog_data();
    void pendingLinesAreSettledByTheLog();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    QString journalPath() const { return ChangeJournal::fileName(path("times.csv"), "laptop"); }
    // Reads the journal of the computer name valid at the time of the call. Unreadable lines are
    // dropped by linesOf, so they show up as a smaller count.
    QList<JournalLine> journal() const
    {
        return linesOf(readBytes(ChangeJournal::fileName(path("times.csv"), ChangeJournal::localComputer())));
    }

    // Held by pointer so that init can replace it; the directory before it is deleted with its
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> dir;
};

// Qt Test calls this before each test function and before each data row, so no row sees the log,
// journal or computer name of another.
void TestChangeJournal::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    // The computer's name is kept below HOME. With XDG_STATE_HOME unset it goes to
    // HOME/.local/state, which computerNameIsKeptPerUser relies on.
    qputenv("HOME", QFile::encodeName(dir->filePath("home")));
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(QDir().mkpath(dir->filePath("home")));
    // The handler outlives a test. The one set by unwritableJournalIsToldAndTheDayRecorded refers
    // to a local list, which is gone once that test returns.
    ChangeJournal::setFailureHandler({});
}

void TestChangeJournal::lineRoundTrip()
{
    // Tabs, backslashes and line ends inside a field must not split the line.
    JournalLine line;
    line.mark = JournalLine::Mark::Done;
    line.previousHash = JournalLine::noHash();
    line.moment = moment;
    line.computer = "laptop";
    line.what = "Tabelle";
    line.before = "a\tb\\c";
    line.after = "x\ny\rz";
    line.reason = "Fehler behoben";
    line.logSize = 42;
    const QByteArray text = line.encode();
    // The one line end left is the line's own; the '\n' inside the after field has been escaped.
    QCOMPARE(text.count('\n'), 1);
    QVERIFY(text.contains("\t2026-03-12T17:00:00+01:00\t"));
    JournalLine parsed;
    QVERIFY(JournalLine::parse(text, parsed));
    QCOMPARE(parsed.before, line.before);
    QCOMPARE(parsed.after, line.after);
    QCOMPARE(parsed.reason, line.reason);
    QCOMPARE(parsed.moment, moment);
    QCOMPARE(parsed.logSize, 42);
    // The mark stays out of the hash: marking a pending line done keeps the chain.
    QByteArray pending = text;
    pending[0] = '?';
    QCOMPARE(JournalLine::hashOf(pending), JournalLine::hashOf(text));
    QVERIFY(!JournalLine::parse("+\tgarbage\n", parsed));
    // Turns the escaped tab of the before field into an escape that does not exist. The whole line
    // has to be refused, not read with a guessed character.
    QVERIFY(!JournalLine::parse(QByteArray(text).replace("\\t", "\\q"), parsed));
}

// storedComputer only looks the name up, while localComputer makes and stores one if there is
// none. The lookup therefore has to come first, before a name exists.
void TestChangeJournal::computerNameIsKeptPerUser()
{
    QCOMPARE(ChangeJournal::storedComputer(), QString());
    const QString made = ChangeJournal::localComputer();
    // A host part, a hyphen and four hex digits.
    QVERIFY2(QRegularExpression("^[A-Za-z0-9_-]+-[0-9a-f]{4}$").match(made).hasMatch(), qPrintable(made));
    QCOMPARE(ChangeJournal::localComputer(), made);
    QCOMPARE(ChangeJournal::storedComputer(), made);
    // Another user, or the same machine's image cloned: a name of its own.
    qputenv("HOME", QFile::encodeName(dir->filePath("other")));
    QCOMPARE(ChangeJournal::storedComputer(), QString());
    // Compares the names without their last part: "my-pc-1a2b" gives "my-pc". The host part stays
    // the same for another user, while the four digits are made anew.
    QCOMPARE(ChangeJournal::localComputer().section('-', 0, -2), made.section('-', 0, -2));
    QVERIFY(QFile::exists(dir->filePath("other/.local/state/stempuhr/computer")));
}

// The later rows use hosts that themselves look like the ending of a conflict copy, and a log name
// with a second dot, where a loose pattern would match.
void TestChangeJournal::journalNameIsNoConflictCopy_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("host");
    QTest::newRow("plain") << "times.csv"
                           << "laptop";
    QTest::newRow("hidden log") << ".times.csv"
                                << "laptop";
    QTest::newRow("no extension") << "times"
                                  << "laptop";
    QTest::newRow("host like a Syncthing copy") << "times.csv"
                                                << "x.sync-conflict-20261224-153939-BT7744Z.csv";
    QTest::newRow("host like a Nextcloud copy") << "times.csv"
                                                << "a (conflicted copy 2026-12-24 153939).csv";
    QTest::newRow("log with a dot") << "times.2026.csv"
                                    << "sync-conflict-20261224-153939-BT7744Z";
}

void TestChangeJournal::journalNameIsNoConflictCopy()
{
    QFETCH(QString, log);
    QFETCH(QString, host);
    // The raw host may hold dots, spaces and brackets; the file name is built from its safeName
    // form.
    const QString computer = ChangeJournal::safeName(host);
    const QString name = QFileInfo(ChangeJournal::fileName(path(log), computer)).fileName();
    QVERIFY2(!ConflictCopies::isCopyOf(name, log), qPrintable(name));
    QVERIFY(name.startsWith(ChangeJournal::namePrefix(log)));
    // Repeats the check in every row with the name this machine really gets, not only with the
    // made-up hosts.
    QVERIFY(!ConflictCopies::isCopyOf(
        QFileInfo(ChangeJournal::fileName(path(log), ChangeJournal::localComputer())).fileName(), log));
}

// An empty before stands for an added record, an empty after for a removed one. The append column
// picks the writer: DayLog::append if true, LogFile::save if false.
void TestChangeJournal::writersJournalTheirLines_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("Geht") << "Geht" << true << QByteArray() << tuesday;
    QTest::newRow("automatic stop") << "Automatischer Stopp" << true << QByteArray() << tuesday;
    QTest::newRow("recovered day") << "Nachtrag" << true << QByteArray() << tuesday;
    QTest::newRow("absence") << "Abwesenheit" << true << QByteArray() << tuesday;
    QTest::newRow("table changes") << "Tabelle" << false << monday << QByteArray(monday).replace("+0:30", "+0:45");
    QTest::newRow("table removes") << "Tabelle" << false << monday << QByteArray();
    QTest::newRow("correction") << "Korrektur" << false << monday << QByteArray(monday).replace("16:00", "15:00");
    QTest::newRow("merge") << "Zusammenführung" << false << QByteArray() << tuesday;
}

void TestChangeJournal::writersJournalTheirLines()
{
    QFETCH(QString, what);
    QFETCH(bool, append);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // Wednesday stands in the log from the start and is not touched, so a line about it would
    // break the count below. A row that changes or removes Monday needs that record there too; the
    // other rows start with Wednesday alone.
    const QByteArray old = wednesday + '\n' + (append ? QByteArray() : before.isEmpty() ? QByteArray() : before + '\n');
    QVERIFY(writeBytes(path("times.csv"), old));
    const LogChange change{what, "vergessen", moment};
    if (append) {
        QVERIFY(DayLog::append(path("times.csv"), QString::fromLatin1(after + '\n'), change));
    } else {
        const QByteArray content = wednesday + '\n' + (after.isEmpty() ? QByteArray() : after + '\n');
        QCOMPARE(LogFile().save(path("times.csv"), content, change), LogFile::WriteResult::Written);
    }
    const QList<JournalLine> lines = journal();
    // The log had no journal yet, so its first journaled change writes two lines: the opening and
    // the change.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].isOpening());
    QCOMPARE(lines[0].reason, "neues Änderungsprotokoll");
    // The opening describes the log as it was before the change, by its number of records and the
    // SHA-256 of its bytes. In the "Geht" row that is 1 record, in "table changes" it is 2.
    QVERIFY2(lines[0].after.startsWith(QByteArray::number(RecordDiff::records(old).size()) + " Eintr"), lines[0].after);
    QVERIFY(lines[0].after.contains(QCryptographicHash::hash(old, QCryptographicHash::Sha256).toHex()));
    const JournalLine& line = lines[1];
    QCOMPARE(line.mark, JournalLine::Mark::Done);
    QCOMPARE(line.what, what);
    QCOMPARE(line.before, before);
    QCOMPARE(line.after, after);
    QCOMPARE(line.reason, "vergessen");
    QCOMPARE(line.moment, moment);
    QCOMPARE(line.computer, ChangeJournal::localComputer());
    // logSize is the size after the change: 84 bytes in the "Geht" row, where the log held 42
    // before.
    QCOMPARE(line.logSize, readBytes(path("times.csv")).size());
}

// Starts from 31 records, 28 of February and three of March, then changes one, removes one and
// adds one in a single save. The other 29 must not appear in the journal.
void TestChangeJournal::tableSaveJournalsOnlyItsChanges()
{
    QByteArray log;
    for (int day = 1; day <= 28; ++day)
        log += QDate(2026, 2, day).toString("dd.MM.yyyy").toLatin1() + " (x);08:00:00;16:00:00;+0:30;a\n";
    log += monday + '\n' + tuesday + '\n';
    QVERIFY(writeBytes(path("times.csv"), log));
    QVERIFY(DayLog::append(path("times.csv"), QString::fromLatin1(wednesday + '\n'), {"Geht", {}, moment}));
    QByteArray changed = readBytes(path("times.csv"));
    const QByteArray mondayLater = QByteArray(monday).replace("16:00:00", "16:30:00");
    const QByteArray thursday = "12.03.2026 (Do);08:00:00;16:00:00;+0:30;a";
    // The line ends are part of the search texts, so that removing Tuesday leaves no empty line
    // behind.
    changed.replace(monday + '\n', mondayLater + '\n').replace(tuesday + '\n', "").append(thursday + '\n');
    QCOMPARE(LogFile().save(path("times.csv"), changed, {"Tabelle", "Tippfehler", moment}),
             LogFile::WriteResult::Written);
    // A second save of the same content changes nothing and journals nothing.
    QCOMPARE(LogFile().save(path("times.csv"), changed, {"Tabelle", {}, moment}), LogFile::WriteResult::Written);

    // Skips the opening and the line of the append. Three remaining lines also show that the
    // second save added none.
    const QList<JournalLine> lines = journal().mid(2);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].before, monday);
    QCOMPARE(lines[0].after, mondayLater);
    QCOMPARE(lines[1].before, tuesday);
    QCOMPARE(lines[1].after, QByteArray());
    QCOMPARE(lines[2].before, QByteArray());
    QCOMPARE(lines[2].after, thursday);
    // One save gives all its lines the same kind and reason.
    for (const JournalLine& line : lines) {
        QCOMPARE(line.what, "Tabelle");
        QCOMPARE(line.reason, "Tippfehler");
    }
}

void TestChangeJournal::chainNamesTheLineBefore()
{
    QVERIFY(writeBytes(path("times.csv"), monday + '\n'));
    for (const QByteArray& record : {tuesday, wednesday})
        QVERIFY(DayLog::append(path("times.csv"), QString::fromLatin1(record + '\n'), {"Geht", {}, moment}));
    const QList<QByteArray> texts =
        readBytes(ChangeJournal::fileName(path("times.csv"), ChangeJournal::localComputer())).split('\n');
    // An opening and two changes make three lines; the fourth piece is the empty one after the
    // last line end.
    QCOMPARE(texts.size(), 4);
    // value(0) yields a default line if the text cannot be read, so the comparison fails instead
    // of reading past the end of the list.
    QCOMPARE(linesOf(texts[0]).value(0).previousHash, JournalLine::noHash());
    QCOMPARE(linesOf(texts[1]).value(0).previousHash, JournalLine::hashOf(texts[0]));
    QCOMPARE(linesOf(texts[2]).value(0).previousHash, JournalLine::hashOf(texts[1]));
}

// The finding is the text the new opening must give as its reason. "foreign" has no branch of its
// own in the test and is handled by the last else.
void TestChangeJournal::damagedJournalStartsANewChain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("finding");
    QTest::newRow("deleted") << "delete"
                             << "Änderungsprotokoll fehlte";
    QTest::newRow("emptied") << "empty"
                             << "Änderungsprotokoll leer";
    QTest::newRow("cut inside a line") << "cut"
                                       << "letzte Zeile abgeschnitten";
    QTest::newRow("last line changed") << "change"
                                       << "Zeile geändert";
    QTest::newRow("garbage") << "garbage"
                             << "unlesbare Zeile";
    QTest::newRow("line too long") << "long"
                                   << "Zeile zu lang";
    QTest::newRow("another log's") << "foreign"
                                   << "Änderungsprotokoll der Protokolldatei other.csv";
    // Found by the line after it; the chain begun anew must not begin again at every change.
    QTest::newRow("first line changed") << "head"
                                        << "Zeile geändert";
}

// Writes a sound journal of two lines, damages it in the row's way and appends to the log again.
// That append has to notice the damage, say what it found and begin a new chain behind the old
// bytes.
void TestChangeJournal::damagedJournalStartsANewChain()
{
    QFETCH(QString, damage);
    QFETCH(QString, finding);
    const QString log = path("times.csv");
    const QString journalFile = ChangeJournal::fileName(log, ChangeJournal::localComputer());
    QVERIFY(writeBytes(log, monday + '\n'));
    QVERIFY(DayLog::append(log, QString::fromLatin1(tuesday + '\n'), {"Geht", {}, moment}));
    const QByteArray written = readBytes(journalFile);
    if (damage == "delete") {
        QVERIFY(QFile::remove(journalFile));
    } else if (damage == "empty") {
        QVERIFY(writeBytes(journalFile, ""));
    } else if (damage == "cut") {
        // Takes away the line end and the four bytes before it.
        QVERIFY(writeBytes(journalFile, written.chopped(5)));
    } else if (damage == "change") {
        // The line before the last: the last one names its hash.
        QVERIFY(writeBytes(journalFile, QByteArray(written).replace("neues \xc4nderungsprotokoll", "alles gut")));
    } else if (damage == "garbage") {
        QVERIFY(writeBytes(journalFile, written + "\x01\x02 kein Protokoll\n"));
    } else if (damage == "long") {
        QVERIFY(writeBytes(journalFile, written + QByteArray(JournalLine::maxLength * 3, 'x') + '\n'));
    } else if (damage == "head") {
        QVERIFY(writeBytes(journalFile, "kein Anfang\n" + written.mid(written.indexOf('\n') + 1)));
    } else {
        // QFile::rename does not overwrite, so the journal has to go before the one of other.csv
        // can take its name.
        QVERIFY(QFile::remove(journalFile));
        QVERIFY(writeBytes(path("other.csv"), monday + '\n'));
        QVERIFY(DayLog::append(path("other.csv"), QString::fromLatin1(tuesday + '\n'), {"Geht", {}, moment}));
        QVERIFY(QFile::rename(ChangeJournal::fileName(path("other.csv"), ChangeJournal::localComputer()), journalFile));
    }
    // In the "deleted" row there is no file; the empty value then makes everything written
    // afterwards count as added.
    const QByteArray damaged = QFile::exists(journalFile) ? readBytes(journalFile) : QByteArray();

    QVERIFY(DayLog::append(log, QString::fromLatin1(wednesday + '\n'), {"Geht", {}, moment}));
    // A damaged journal must not keep the day out of the log.
    QCOMPARE(readBytes(log), monday + '\n' + tuesday + '\n' + wednesday + '\n');
    const QByteArray now = readBytes(journalFile);
    // Nothing found is removed: the new chain follows what was there.
    QVERIFY(now.startsWith(damaged));
    // linesOf passes over empty pieces, so a line end that only closes a cut line is not counted.
    const QList<JournalLine> added = linesOf(now.mid(damaged.size()));
    QCOMPARE(added.size(), 2);
    QVERIFY(added[0].isOpening());
    QCOMPARE(added[0].previousHash, JournalLine::noHash());
    QCOMPARE(added[0].reason, finding);
    // Monday and Tuesday: the log is described before Wednesday is added.
    QVERIFY2(added[0].after.startsWith("2 Eintr"), added[0].after);
    QCOMPARE(added[1].after, wednesday);
    // The new chain goes on: the next change is one line, no opening again.
    const QByteArray thursday = "12.03.2026 (Do);08:00:00;16:00:00;+0:30;a";
    QVERIFY(DayLog::append(log, QString::fromLatin1(thursday + '\n'), {"Geht", {}, moment}));
    const QList<JournalLine> next = linesOf(readBytes(journalFile).mid(now.size()));
    QCOMPARE(next.size(), 1);
    QCOMPARE(next[0].after, thursday);
    // now ends in a line end, so with n line ends split gives n + 1 pieces, the last of them
    // empty. Index n - 1 is the last full line.
    QCOMPARE(next[0].previousHash, JournalLine::hashOf(now.split('\n').at(now.count('\n') - 1)));
}

// A directory bearing the journal's name makes it impossible to open the journal as a file,
// whatever rights the test runs with.
void TestChangeJournal::unwritableJournalIsToldAndTheDayRecorded()
{
    const QString log = path("times.csv");
    QVERIFY(QDir().mkpath(ChangeJournal::fileName(log, ChangeJournal::localComputer())));
    QStringList told;
    ChangeJournal::setFailureHandler([&told](const QString& name) { told << name; });
    QVERIFY(DayLog::append(log, QString::fromLatin1(monday + '\n'), {"Geht", {}, moment}));
    QCOMPARE(LogFile().save(log, tuesday + '\n', {"Tabelle", {}, moment}), LogFile::WriteResult::Written);
    QCOMPARE(readBytes(log), tuesday + '\n');
    // Told twice, once by the append and once by the save, each time with the journal's file name.
    QCOMPARE(told, QStringList(2, ChangeJournal::fileName(log, ChangeJournal::localComputer())));
}

void TestChangeJournal::pendingLinesAreSettledByTheLog_data()
{
    QTest::addColumn<bool>("landed");
    QTest::newRow("the change landed") << true;
    QTest::newRow("the change did not land") << false;
}

// Builds the state between a writer's steps by hand: the lines are in the journal, and the log has
// or has not followed. The next append must decide from the log which it was.
void TestChangeJournal::pendingLinesAreSettledByTheLog()
{
    QFETCH(bool, landed);
    const QString log = path("times.csv");
    QVERIFY(writeBytes(log, monday + '\n'));
    {
        // A writer killed between its journal lines and their mark.
        ChangeJournal killed(log);
        const QByteArray content = monday + '\n' + tuesday + '\n';
        // Takes the differences, the size the log is to have afterwards, and a function that gives
        // its present content. No later step is called on this object, so the lines stay pending.
        QVERIFY(killed.begin({"Tabelle", {}, moment}, RecordDiff::between(monday + '\n', content), content.size(),
                             [] { return monday + '\n'; }));
        if (landed)
            QVERIFY(writeBytes(log, content));
    }
    // Pending in both rows: going out of scope does not settle the lines, and nothing has compared
    // them with the log yet.
    QCOMPARE(journal().last().mark, JournalLine::Mark::Pending);
    QVERIFY(DayLog::append(log, QString::fromLatin1(wednesday + '\n'), {"Geht", {}, moment}));
    const QList<JournalLine> lines = journal();
    // The opening, the settled line and the new one: settling changes the mark of the existing
    // line and adds no line of its own.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[1].mark, landed ? JournalLine::Mark::Done : JournalLine::Mark::NotDone);
    QCOMPARE(lines[2].mark, JournalLine::Mark::Done);
}

QTEST_GUILESS_MAIN(TestChangeJournal)
#include "tst_changejournal.moc"
