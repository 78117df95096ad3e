/*
 * Checks the marks that RecordHistory gives a log's records, such as added late or changed, from
 * the journals a JournalBook has read. Two tests produce the journals with the real writers and
 * the conflict merge, then compare the marks and moments with fixed values. The last one encodes
 * journals itself and reads the same files twice, once whole and once for June only, and both
 * readings must agree. A book has to be read before a RecordHistory is made from it, and a record
 * is looked up by its exact text.
 */
#include "ChangeJournal.h"
#include "ConflictMerge.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "FlexSettings.h"
#include "JournalBook.h"
#include "JournalCheck.h"
#include "LogFile.h"
#include "RecordHistory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

namespace {
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0), QTimeZone(3600));
}

// The date and the job are all that tells these records apart. The weekday is "(x)" throughout, as
// the expected marks do not depend on it.
QByteArray recordOf(int day, const char* job = "a")
{
    return QDate(2026, 3, day).toString("dd.MM.yyyy").toLatin1() + " (x);08:00:00;16:00:00;+0:30;" + job;
}

// Like recordOf, but for any month and with times of its own, which the row with a night's record
// needs.
QByteArray on(int day, int month, const QByteArray& job = "a", const char* times = "08:00:00;16:00:00")
{
    return QDate(2026, month, day).toString("dd.MM.yyyy").toLatin1() + " (x);" + times + ";+0:30;" + job;
}

// A change as one computer's journal holds it: before, after, and its mark.
struct Change {
    // Empty for an added record, as after is for a removed one.
    QByteArray before;
    QByteArray after;
    QDateTime moment;
    QString what = QStringLiteral("Tabelle");
    // What and mark have defaults, so a data row spells them out only where they differ from a
    // finished change in the table.
    JournalLine::Mark mark = JournalLine::Mark::Done;
};

// One computer's journal of these changes, each line chained to the one before, as the program
// writes it; logSize on every line.
QByteArray journalOf(const QString& computer, const QList<Change>& changes, qint64 logSize)
{
    QByteArray bytes;
    // The opening is the first line, with nothing before it to name.
    QByteArray previous = JournalLine::noHash();
    // The hash, computer and size have to be set before encode, because the next line names the
    // hash of the finished text. previous is captured by reference and so moves on with each line.
    const auto add = [&](JournalLine line) {
        line.previousHash = previous;
        line.computer = computer;
        line.logSize = logSize;
        const QByteArray text = line.encode();
        previous = JournalLine::hashOf(text);
        bytes += text;
    };
    JournalLine opening;
    opening.mark = JournalLine::Mark::Done;
    // Earlier than any change in the data rows, so the opening stays first when lines are ordered
    // by moment.
    opening.moment = QDateTime(QDate(2026, 1, 1), QTime(8, 0), QTimeZone(3600));
    opening.what = JournalLine::openingWhat();
    opening.after = ChangeJournal::logSummary(QStringLiteral("times.csv"), {});
    opening.reason = ChangeJournal::firstOpening();
    add(opening);
    for (const Change& change : changes) {
        JournalLine line;
        line.mark = change.mark;
        line.moment = change.moment;
        line.what = change.what;
        line.before = change.before;
        line.after = change.after;
        add(line);
    }
    return bytes;
}

// The same default hour for all, so two changes of one day have equal moments unless a row gives
// an hour.
QDateTime moment(int day, int month, int hour = 17)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), QTimeZone(3600));
}
} // namespace

class TestRecordHistory : public QObject {
    Q_OBJECT

private slots:
    void marksByWhenAndHowARecordWasWritten();
    void otherComputersRecordIsMarkedByItsOwnMoment();
    void aMonthsReadingGivesTheWholeReadingsMarks_data();
    void aMonthsReadingGivesTheWholeReadingsMarks();
};

// Writes records on time, late, changed and behind the journal's back, then reads everything once
// and compares each mark. What decides is the distance between a record's date and the moment its
// line was written.
void TestRecordHistory::marksByWhenAndHowARecordWasWritten()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    qputenv("HOME", QFile::encodeName(dir.path()));
    const QString log = dir.filePath("times.csv");
    const QByteArray older = "27.02.2026 (Fr);08:00:00;16:00:00;+0:30;vorher";
    // Goes straight into the log, before any journal exists.
    QVERIFY(writeBytes(log, older + '\n'));
    {
        JournalBook none;
        QVERIFY(none.read(log, readBytes(log)));
        // Without any journal the record gets no mark at all. Once there is one, the same record
        // is marked as missing from it, as the first expected entry shows.
        QCOMPARE(RecordHistory(none).marksText(older), QString());
    }
    // A failing QVERIFY leaves only this lambda; the test is marked failed, but the lines after
    // the call still run.
    const auto append = [&](const QByteArray& record, const QDateTime& moment, const QString& what) {
        QVERIFY(DayLog::append(log, QString::fromLatin1(record + '\n'), {what, {}, moment}));
    };
    // Written on its own day, so no mark is expected. The record of the 4th, written at 23:00 that
    // day, would have none either if it were not changed later.
    append(recordOf(2), at(2, 16), "Geht");
    // Two days late: marked with the day it was added.
    append(recordOf(3), at(5, 9), "Nachtrag");
    append(recordOf(4), at(4, 23), "Geht");
    // Eleven days late, which is past the limit of 7 days and gives the stronger mark.
    append(recordOf(1), at(12, 9), "Abwesenheit");
    QByteArray content = readBytes(log);
    QCOMPARE(LogFile().save(log, content.replace(recordOf(4), recordOf(4, "b")), {"Tabelle", "Tippfehler", at(13, 10)}),
             LogFile::WriteResult::Written);
    // Bypasses the writers, so the log holds a record that no journal line names.
    QVERIFY(writeBytes(log, readBytes(log) + recordOf(6) + '\n'));

    JournalBook book;
    QVERIFY(book.read(log, readBytes(log)));
    const RecordHistory history(book);
    QVERIFY(history.hasJournal());
    const QList<std::pair<QByteArray, QString>> expected = {
        {older, "ohne Änderungsprotokoll"},
        {recordOf(2), ""},
        {recordOf(3), "nachgetragen am 05.03.2026"},
        {recordOf(4, "b"), "geändert am 13.03.2026 10:00"},
        {recordOf(1), "nachgetragen nach mehr als 7 Tagen (am 12.03.2026)"},
        // Typed in by hand: the journal does not know it.
        {recordOf(6), "ohne Änderungsprotokoll"},
    };
    for (const auto& [record, marks] : expected)
        QCOMPARE(history.marksText(record), marks);
    // Looked up by the text the record has now. Its history still reaches back to the append of
    // the earlier text: written on the 4th at 23:00, changed on the 13th at 10:00.
    const RecordHistory::Marks changed = history.of(recordOf(4, "b"));
    QCOMPARE(changed.written, at(4, 23));
    QCOMPARE(changed.changed, at(13, 10));
    // The append and the table's change, oldest first.
    QCOMPARE(changed.steps.size(), 2);
    QVERIFY2(changed.steps[1].contains("Tabelle geändert: ") && changed.steps[1].endsWith("(Grund: Tippfehler)"),
             qPrintable(changed.steps[1]));
}

// Two HOME directories play two computers that share one log. The laptop's record reaches the
// office log by a merge a week later, and its mark must still come from the laptop's own line.
void TestRecordHistory::otherComputersRecordIsMarkedByItsOwnMoment()
{
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString log = dir.filePath("Sync/times.csv");
    QVERIFY(QDir().mkpath(dir.filePath("Sync")));
    QVERIFY(writeBytes(log, recordOf(1) + '\n'));
    qputenv("HOME", QFile::encodeName(dir.filePath("office")));
    QVERIFY(DayLog::append(log, QString::fromLatin1(recordOf(2) + '\n'), {"Geht", {}, at(2, 16)}));
    // Kept to put the office's version back after the laptop has written to the same file.
    const QByteArray officeLog = readBytes(log);
    // The laptop's day, on its day; it reaches the office a week later as a conflict copy.
    qputenv("HOME", QFile::encodeName(dir.filePath("laptop")));
    QVERIFY(DayLog::append(log, QString::fromLatin1(recordOf(3) + '\n'), {"Geht", {}, at(3, 16)}));
    // The laptop's version, with the 1st, 2nd and 3rd, becomes the conflict copy; the office's
    // version, without the 3rd, takes the log's name again.
    QVERIFY(QFile::rename(log, dir.filePath("Sync/times.sync-conflict-20260310-090000-ABCDEFG.csv")));
    QVERIFY(writeBytes(log, officeLog));
    qputenv("HOME", QFile::encodeName(dir.filePath("office")));
    // Only the 3rd is missing from the office log, so one record is added.
    QCOMPARE(ConflictMerge::run(log, ";", FlexSettings(), at(10, 9)).added, 1);

    JournalBook book;
    QVERIFY(book.read(log, readBytes(log)));
    QCOMPARE(RecordHistory(book).marksText(recordOf(3)), QString());
    // The 3rd at 16:00 when the laptop wrote it, not the 10th at 9:00 when it was merged.
    QCOMPARE(RecordHistory(book).of(recordOf(3)).written, at(3, 16));
}

using Journals = QMap<QString, QList<Change>>;

// Each row gives the journals by computer, the records in the log and the records to ask about.
// The rows are cases where lines outside June, or the order of lines, affect what a June record's
// history says.
void TestRecordHistory::aMonthsReadingGivesTheWholeReadingsMarks_data()
{
    QTest::addColumn<Journals>("journals");
    QTest::addColumn<QList<QByteArray>>("log");
    // The log's records that the month's sheet shows, and others it must not confuse.
    QTest::addColumn<QList<QByteArray>>("asked");

    const QByteArray may = on(20, 5), june = on(3, 6), juneChanged = on(3, 6, "b"), july = on(5, 7);
    // Asks for june as well, a text that the change to juneChanged has replaced and the log no
    // longer holds.
    QTest::newRow("added and changed, beside other months")
        << Journals{{"office",
                     {{{}, may, moment(20, 5)},
                      {{}, june, moment(3, 6)},
                      {june, juneChanged, moment(4, 6)},
                      {{}, july, moment(5, 7)}}}}
        << QList<QByteArray>{may, juneChanged, july} << QList<QByteArray>{juneChanged, june};

    // Written in April, changed there, then moved into June by the table and changed again.
    const QByteArray april = on(10, 4), aprilChanged = on(10, 4, "b"), moved = on(8, 6, "b"),
                     movedChanged = on(8, 6, "c");
    // The record's first two lines are about April only. To tell when it was written, the June
    // reading has to follow it back from moved over aprilChanged to april.
    QTest::newRow("moved in from April") << Journals{{"office",
                                                      {{{}, april, moment(10, 4), "Geht"},
                                                       {april, aprilChanged, moment(11, 4)},
                                                       {aprilChanged, moved, moment(9, 6)},
                                                       {moved, movedChanged, moment(10, 6)}}}}
                                         << QList<QByteArray>{movedChanged} << QList<QByteArray>{movedChanged, moved};

    // Dated the 2nd of July, it belongs to the 30th of June after a night and the day change.
    const QByteArray night = on(2, 7, "Nacht", "01:00:00;03:00:00"),
                     nightChanged = on(2, 7, "Nacht b", "01:00:00;03:00:00");
    // Written on the 2nd of July at 04:00 and changed on the 3rd: the record's date and both
    // moments lie outside June, so choosing lines by those alone would lose it.
    QTest::newRow("a night's record dated in July")
        << Journals{{"office", {{{}, night, moment(2, 7, 4), "Geht"}, {night, nightChanged, moment(3, 7)}}}}
        << QList<QByteArray>{nightChanged} << QList<QByteArray>{nightChanged};

    // The laptop's record merged here at the same moment as another change: the order of equal
    // moments decides which line wrote it.
    const QByteArray laptop = on(5, 6, "laptop"), laptopChanged = on(5, 6, "laptop b");
    // Four lines carry the moment 5 June, 17:00, two of them about records of other months.
    // Leaving those out must not change the order of the two that add the laptop's record.
    QTest::newRow("two computers, a merge, equal moments")
        << Journals{{"laptop", {{{}, laptop, moment(5, 6), "Geht"}, {{}, on(1, 3), moment(5, 6)}}},
                    {"office",
                     {{{}, laptop, moment(5, 6), "Zusammenführung"},
                      {laptop, laptopChanged, moment(7, 6)},
                      {on(1, 2), on(2, 2), moment(5, 6)}}}}
        << QList<QByteArray>{laptopChanged} << QList<QByteArray>{laptopChanged, laptop};

    // Pending lines decide as a group: the last group of a file landed, another one is followed by a
    // line of another month and never landed.
    const QByteArray landed = on(6, 6, "landed"), lost = on(7, 6, "lost");
    // The line for the 8th of May separates the two pending ones. A reading that dropped it
    // without a trace would see one group at the end of the file and take lost for landed.
    QTest::newRow("pending groups") << Journals{{"office",
                                                 {{{}, lost, moment(7, 6), "Geht", JournalLine::Mark::Pending},
                                                  {{}, on(8, 5), moment(8, 6)},
                                                  {{}, landed, moment(9, 6), "Geht", JournalLine::Mark::Pending}}}}
                                    << QList<QByteArray>{on(8, 5), landed} << QList<QByteArray>{landed, lost};

    // A tab in the note is written escaped; the record came from March.
    const QByteArray tabbed = on(9, 3, "a\tb"), tabbedMoved = on(9, 6, "a\tb");
    QTest::newRow("an escaped record moved in")
        << Journals{{"office", {{{}, tabbed, moment(9, 3), "Geht"}, {tabbed, tabbedMoved, moment(9, 6)}}}}
        << QList<QByteArray>{tabbedMoved} << QList<QByteArray>{tabbedMoved};

    // No line concerns June, yet there is a journal. The June reading must not report that there
    // is none, or the record would lose its mark.
    QTest::newRow("changes in other months only")
        << Journals{{"office", {{{}, may, moment(20, 5)}, {{}, july, moment(5, 7)}}}}
        << QList<QByteArray>{may, june, july} << QList<QByteArray>{june};

    // The text does not begin with a date like 03.06.2026, so the record cannot be assigned to a
    // month by it.
    const QByteArray undated = "3. Juni;08:00:00;16:00:00;+0:30;a";
    QTest::newRow("an undated record") << Journals{{"office", {{{}, undated, moment(3, 6)}, {{}, june, moment(3, 6)}}}}
                                       << QList<QByteArray>{undated, june} << QList<QByteArray>{june, undated};
}

// A month's sheet reads only that month's part of the journals and the records' sources: its
// marks, its changes and its check value must be the whole reading's.
void TestRecordHistory::aMonthsReadingGivesTheWholeReadingsMarks()
{
    QFETCH(Journals, journals);
    QFETCH(QList<QByteArray>, log);
    QFETCH(QList<QByteArray>, asked);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    const QString logName = dir.filePath("times.csv");
    QByteArray logBytes;
    for (const QByteArray& record : log)
        logBytes += QByteArray(record).replace("\\t", "\t") + '\n';
    QVERIFY(writeBytes(logName, logBytes));
    for (auto it = journals.cbegin(); it != journals.cend(); ++it) {
        QList<Change> changes = it.value();
        for (Change& change : changes) {
            change.before.replace("\\t", "\t");
            change.after.replace("\\t", "\t");
        }
        // The file is named after the computer in the map's key, and its lines carry the same
        // name.
        QVERIFY(writeBytes(ChangeJournal::fileName(logName, it.key()), journalOf(it.key(), changes, logBytes.size())));
    }
    // The garbage a crash can leave between the lines.
    const QString office = ChangeJournal::fileName(logName, "office");
    // Begins like a line but does not parse. Both readings have to get past it.
    QVERIFY(writeBytes(office, readBytes(office) + "+\tnot a line\n"));

    const QDate june(2026, 6, 1);
    JournalBook whole;
    JournalBook month;
    QVERIFY(whole.read(logName, logBytes));
    // Both ends are given, the 1st and the 30th of June.
    QVERIFY(month.readPeriod(logName, logBytes, june, QDate(2026, 6, 30)));
    const RecordHistory wholeHistory(whole);
    const RecordHistory monthHistory(month);
    QCOMPARE(monthHistory.hasJournal(), wholeHistory.hasJournal());
    for (QByteArray record : asked) {
        record.replace("\\t", "\t");
        // The text shown beside a record and the steps behind it are compared separately, since a
        // lost early step need not change the text.
        QCOMPARE(monthHistory.marksText(record), wholeHistory.marksText(record));
        QCOMPARE(monthHistory.of(record).steps, wholeHistory.of(record).steps);
    }
    // The whole reading holds lines of other months, and the June reading may hold some as sources
    // of its records. Both are reduced to the lines that touch June before they are compared, with
    // their order kept.
    const auto changesOf = [&june](const JournalBook& book) {
        QStringList changes;
        for (const JournalBook::Entry& entry : book.entries()) {
            if (JournalBook::touchesMonth(entry.line, june))
                changes << JournalBook::describe(entry.line);
        }
        return changes;
    };
    QCOMPARE(changesOf(month), changesOf(whole));
    // Log bytes and month are the same in both calls, so a difference could only come from what
    // the two books have read.
    QCOMPARE(JournalCheck::monthValue(logBytes, month, june), JournalCheck::monthValue(logBytes, whole, june));
}

QTEST_GUILESS_MAIN(TestRecordHistory)
#include "tst_recordhistory.moc"
