/*
 * Checks how conflict copies that a file synchronisation leaves beside a log are found, merged
 * into it and put aside. The tests go from the parts to the whole: recognising names, merging two
 * texts through MergedText and LogMerge, remembering removed records in MergeMemory, and then
 * ConflictMerge::run on real files. A copy leaves the log's directory after its records are in the
 * log; on a failure it stays where it was, so that a later run can take it up again. Log and
 * copies lie in one temporary directory and the state in another, both new for each test.
 */
#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "ConflictMerge.h"
#include "DayRecord.h"
#include "DayRule.h"
#include "FileBytes.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogLock.h"
#include "LogMerge.h"
#include "LogRows.h"
#include "MergeMemory.h"
#include "MergedText.h"
#include "RowTexts.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

namespace {
const QString separator = QStringLiteral(";");

// Parses lines as the program would read them from a file. They are encoded in Latin-1, as in
// textOf(), so an umlaut takes one byte.
LogRows rowsOf(const QStringList& lines)
{
    LogRows rows;
    LogFile::parse(lines.join(QLatin1Char('\n')).toLatin1(), separator, rows);
    return rows;
}

// The inverse of rowsOf() for comparisons. Each bar becomes a separator, so a test record must not
// have a bar in its own text.
QStringList linesOf(const LogRows& rows)
{
    return texts(rows).replaceInStrings(QStringLiteral("|"), separator);
}

// Every file of a directory with its content, to see that nothing changed.
QStringList snapshot(const QString& path)
{
    QStringList result;
    // Hidden and system entries are listed too, since a stray file of that kind would be a change
    // as well. An entry that is no regular file shows as empty: reading a pipe could block.
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        result << info.fileName() + QLatin1Char('=') +
                      QString::fromLatin1(info.isFile() ? readBytes(info.filePath()) : "");
    // Sorted by plain string comparison, so that an expected list can be put in the same order
    // with sort().
    result.sort();
    return result;
}

// The fourth field is the overtime against a target of 7:30: the 8:00 hours of a give +0:30, the
// 4:00 of b give -3:30 and the 10:00 of c give +2:30.
const QString a = QStringLiteral("14.10.2004 (Do);08:00:00;16:00:00;+0:30;a");
const QString aLater = QStringLiteral("14.10.2004 (Do);08:00:00;17:00:00;+1:30;a");
// Same day and times as a, another job text: to the merge this is a different record.
const QString aRenamed = QStringLiteral("14.10.2004 (Do);08:00:00;16:00:00;+0:30;b");
const QString b = QStringLiteral("15.10.2004 (Fr);08:00:00;12:00:00;-3:30;Vormittag");
const QString bAfternoon = QStringLiteral("15.10.2004 (Fr);13:00:00;17:00:00;+0:30;Nachmittag");
// From 10:00 to 14:00, so it meets b until 12:00 and bAfternoon from 13:00 on.
const QString bOverlapping = QStringLiteral("15.10.2004 (Fr);10:00:00;14:00:00;-3:30;Laptop");
const QString c = QStringLiteral("18.10.2004 (Mo);07:50:00;17:50:00;+2:30;");
// It ends on the 18th at 06:00 and so began on the 17th at 22:00; it counts for the 17th and
// overlaps the evening there by one hour.
const QString night = QStringLiteral("18.10.2004 (Mo);22:00:00;06:00:00;+0:30;Nacht");
const QString evening = QStringLiteral("17.10.2004 (So);21:00:00;23:00:00;+2:00;Abend");
// Its first hour lies within the night, but it belongs to the 18th and the night to the 17th.
const QString earlyMorning = QStringLiteral("18.10.2004 (Mo);05:00:00;07:00:00;-5:30;früh");
// The laptop charged its first stint of the 15th the whole target; merged beside b it gets its share.
const QString laptopFirst = QStringLiteral("15.10.2004 (Fr);13:00:00;17:00:00;-3:30;Laptop");
// b already bears the target, so these four hours count in full: -3:30 and +4:00 make +0:30, which
// is 8:00 worked less 7:30.
const QString laptopShared = QStringLiteral("15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop");
const QString copyName = QStringLiteral("times.sync-conflict-20261224-153939-BT7744Z.csv");

QByteArray textOf(const QStringList& lines)
{
    // An empty list gives an empty file and not a lone line end, which would be an empty line.
    return lines.isEmpty() ? QByteArray() : (lines.join('\n') + '\n').toLatin1();
}
} // namespace

class TestConflictMerge : public QObject {
    Q_OBJECT

private slots:
    void init();
    void recognisesCopies_data();
    void recognisesCopies();
    void findsOnlyCopiesOfThisLog();
    void findsCopiesBesideTheFileALinkNames();
    void merge_data();
    void merge();
    void sharedBeginningIsLeftOut_data();
    void sharedBeginningIsLeftOut();
    void shareDays_data();
    void shareDays();
    void overlappingRows_data();
    void overlappingRows();
    void memoryRemembersWhatTheTableTookOut();
    void memoryForgetsAfterSomeMonths();
    void runMergesAndPutsCopiesAside();
    void unreadableCopyStaysAndIsTold();
    void failedWriteLeavesCopies();
    void copyThatCannotBePutAsideStays();
    void keptCopiesArePrunedAfterThirtyDays();
    void readWritesNothing();
    void mergedRecordsComeOnce_data();
    void mergedRecordsComeOnce();
    void logsOwnLinesStayAsTheyAre();
    void copyThatIsNoLogStays_data();
    void copyThatIsNoLogStays();
    void copyThatIsALinkStays();
    void unreadableMemoryStopsTheMerge();
    void recordWrittenAgainIsTakenIn();
    void hiddenLogsCopyIsMerged();
    void logThatCannotBeWrittenKeepsTheCopy();

private:
    // Names a file in the directory of the log; files of the state directory are reached through
    // the member state.
    QString path(const QString& name) const { return dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> state;
};

void TestConflictMerge::init()
{
    dir = std::make_unique<QTemporaryDir>();
    state = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid() && state->isValid());
    // The merge memory's default path and the directory of kept copies lie below this one. A new
    // one for each test keeps records remembered by one test out of the merges of the next.
    qputenv("XDG_STATE_HOME", state->path().toLocal8Bit());
}

void TestConflictMerge::recognisesCopies_data()
{
    // The file names alone decide here; none of these files exists.
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("isCopy");

    QTest::newRow("Syncthing") << "times.csv"
                               << "times.sync-conflict-20261224-153939-BT7744Z.csv" << true;
    QTest::newRow("Nextcloud") << "times.csv"
                               << "times (conflicted copy 2026-12-24 153939).csv" << true;
    QTest::newRow("Nextcloud with user") << "times.csv"
                                         << "times (conflicted copy alice 2026-12-24 153939).csv" << true;
    QTest::newRow("user name with spaces") << "times.csv"
                                           << "times (conflicted copy Alice Bauer 2026-12-24 153939).csv" << true;
    QTest::newRow("Syncthing, no extension") << "stempuhr"
                                             << "stempuhr.sync-conflict-20261224-153939-BT7744Z" << true;
    QTest::newRow("Nextcloud, no extension") << "stempuhr"
                                             << "stempuhr (conflicted copy 2026-12-24 153939)" << true;
    QTest::newRow("Syncthing, two dots") << "log.2026.txt"
                                         << "log.2026.sync-conflict-20261224-153939-BT7744Z.txt" << true;
    // The whole name of a hidden log counts as its extension for Syncthing, so the mark comes
    // before ".times"; the Nextcloud form below puts it behind.
    QTest::newRow("Syncthing, hidden log") << ".times"
                                           << ".sync-conflict-20261224-153939-BT7744Z.times" << true;
    QTest::newRow("Nextcloud, hidden log") << ".times"
                                           << ".times (conflicted copy 2026-12-24 153939)" << true;
    // The plus sign, the dot and the parentheses of a log's name must match as plain characters if
    // the name goes into a pattern.
    QTest::newRow("characters of patterns") << "a+b (1).csv"
                                            << "a+b (1).sync-conflict-20261224-153939-BT7744Z.csv" << true;
    QTest::newRow("another file's copy") << "times.csv"
                                         << "other.sync-conflict-20261224-153939-BT7744Z.csv" << false;
    QTest::newRow("another extension") << "times.csv"
                                       << "times.sync-conflict-20261224-153939-BT7744Z.txt" << false;
    // The log's name has to match as a whole, not just as the beginning of the copy's name.
    QTest::newRow("longer name") << "times.csv"
                                 << "times2.sync-conflict-20261224-153939-BT7744Z.csv" << false;
    // The date has seven digits instead of eight.
    QTest::newRow("short date") << "times.csv"
                                << "times.sync-conflict-2026124-153939-BT7744Z.csv" << false;
    QTest::newRow("short time") << "times.csv"
                                << "times (conflicted copy 2026-12-24 1539).csv" << false;
    QTest::newRow("the lock file") << "times.csv"
                                   << "times.csv.lock" << false;
    QTest::newRow("the log itself") << "times.csv"
                                    << "times.csv" << false;
    // With an extension present the mark belongs before it, so the same mark behind ".csv" is
    // refused.
    QTest::newRow("Syncthing form of the whole name") << "times.csv"
                                                      << "times.csv.sync-conflict-20261224-153939-BT7744Z" << false;
}

void TestConflictMerge::recognisesCopies()
{
    QFETCH(QString, log);
    QFETCH(QString, copy);
    QFETCH(bool, isCopy);
    QCOMPARE(ConflictCopies::isCopyOf(copy, log), isCopy);
}

void TestConflictMerge::findsOnlyCopiesOfThisLog()
{
    const QStringList names = {"times.csv",
                               "times.sync-conflict-20261224-153939-BT7744Z.csv",
                               "times (conflicted copy 2026-12-24 153939).csv",
                               "other.sync-conflict-20261224-153939-BT7744Z.csv",
                               "times.csv.lock",
                               "times.txt"};
    // The files have the same content, so their names alone tell copies from the rest.
    for (const QString& name : names)
        QVERIFY(writeBytes(path(name), a.toLatin1()));
    // A directory with a fitting name must not be listed: it could neither be read nor merged.
    QVERIFY(QDir(path(".")).mkdir("times.sync-conflict-20261224-160000-AAAAAAA.csv"));
    // The paths come in name order, a space sorting before a dot. The merge takes the copies in
    // this order.
    QCOMPARE(ConflictCopies::of(path("times.csv")),
             QStringList({path("times (conflicted copy 2026-12-24 153939).csv"),
                          path("times.sync-conflict-20261224-153939-BT7744Z.csv")}));
}

void TestConflictMerge::findsCopiesBesideTheFileALinkNames()
{
    QVERIFY(QDir(dir->path()).mkdir("Sync"));
    QVERIFY(writeBytes(path("Sync/times.csv"), (a + '\n').toLatin1()));
    QVERIFY(writeBytes(path("Sync/times.sync-conflict-20261224-153939-BT7744Z.csv"), (b + '\n').toLatin1()));
    // The log is opened through a link in another directory; the copies lie beside the file that
    // the link names, since that is the file being synchronised.
    QVERIFY(QFile::link(path("Sync/times.csv"), path("log.csv")));
    QCOMPARE(ConflictCopies::of(path("log.csv")),
             QStringList{path("Sync/times.sync-conflict-20261224-153939-BT7744Z.csv")});
    QCOMPARE(
        ConflictMerge::run(path("log.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
            .copies,
        1);
    // The save has to write the file behind the link: replacing the link by a file would cut the
    // log off from the synchronised directory.
    QVERIFY(QFileInfo(path("log.csv")).isSymLink());
    QCOMPARE(readBytes(path("Sync/times.csv")), (a + '\n' + b + '\n').toLatin1());
}

void TestConflictMerge::merge_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("copy");
    // Records that the memory holds as removed on this computer before the merge starts.
    QTest::addColumn<QStringList>("removedHere");
    QTest::addColumn<QStringList>("merged");
    QTest::addColumn<int>("added");
    // Days on which a record from the copy came beside one of the log. The next column has those
    // among them on which the times collide.
    QTest::addColumn<QString>("sharedDays");
    QTest::addColumn<QString>("overlapDays");

    const QStringList none;
    // b goes between the log's two records, by its day, and not to the end.
    QTest::newRow("added on the other side")
        << QStringList{a, c} << QStringList{a, b, c} << none << QStringList{a, b, c} << 1 << ""
        << "";
    QTest::newRow("added on this side") << QStringList{a, b} << QStringList{a} << none << QStringList{a, b} << 0 << ""
                                        << "";
    QTest::newRow("the same record added on both")
        << QStringList{a, b} << QStringList{a, b} << none << QStringList{a, b} << 0 << ""
        << "";
    QTest::newRow("other days added on both")
        << QStringList{a, c} << QStringList{a, b} << none << QStringList{a, b, c} << 1 << ""
        << "";
    // Two stints of one day without common time: the day is shared, as both may have been charged
    // the target, but does not overlap.
    QTest::newRow("one day, both computers")
        << QStringList{a, b} << QStringList{a, bAfternoon} << none << QStringList{a, b, bAfternoon} << 1 << "15.10.2004"
        << "";
    QTest::newRow("one day, the copy's morning before the log's afternoon")
        << QStringList{a, bAfternoon, c} << QStringList{b} << none << QStringList{a, b, bAfternoon, c} << 1
        << "15.10.2004"
        << "";
    QTest::newRow("one day, overlapping") << QStringList{a, b} << QStringList{a, bOverlapping} << none
                                          << QStringList{a, b, bOverlapping} << 1 << "15.10.2004"
                                          << "15.10.2004";
    QTest::newRow("a night belongs to the day it began")
        << QStringList{night} << QStringList{earlyMorning} << none << QStringList{night, earlyMorning} << 1 << ""
        << "";
    // Both belong to the 17th, and the evening goes first because it began an hour earlier.
    QTest::newRow("a night overlaps an evening of its day")
        << QStringList{night} << QStringList{evening} << none << QStringList{evening, night} << 1 << "17.10.2004"
        << "17.10.2004";
    // Without the memory, a would look like a record that the other computer added, and the merge
    // would bring it back.
    QTest::newRow("removed here before the copy arrived")
        << QStringList{b} << QStringList{a, b} << QStringList{a} << QStringList{b} << 0 << ""
        << "";
    QTest::newRow("edited here before the copy arrived")
        << QStringList{aRenamed, b} << QStringList{a, b} << QStringList{a} << QStringList{aRenamed, b} << 0 << ""
        << "";
    // Here the log itself still holds the removed record, as the other side's file took its place.
    // The copy lacks it and the memory names it, so the merge takes it out of the log.
    QTest::newRow("removed here, the other side's version won")
        << QStringList{a, b} << QStringList{b} << QStringList{a} << QStringList{b} << 0 << ""
        << "";
    // A record that both sides hold stays in spite of the memory.
    QTest::newRow("removed here, yet both sides hold it")
        << QStringList{a, b} << QStringList{a, b} << QStringList{a} << QStringList{a, b} << 0 << ""
        << "";
    // The memory does not name a, so the merge keeps both versions and reports the day as shared
    // and overlapping; the user has to choose.
    QTest::newRow("edited on the other computer")
        << QStringList{a, b} << QStringList{aLater, b} << none << QStringList{a, aLater, b} << 1 << "14.10.2004"
        << "14.10.2004";
    QTest::newRow("unsorted copy goes in by date")
        << QStringList{a} << QStringList{c, b} << none << QStringList{a, b, c} << 2 << ""
        << "";
    QTest::newRow("copy's record before the log's first")
        << QStringList{b, c} << QStringList{a} << none << QStringList{a, b, c} << 1 << ""
        << "";
    // The log is not sorted: b goes before c, the first record of a later day, and c and a keep
    // their places.
    QTest::newRow("log's own order kept")
        << QStringList{c, a} << QStringList{b} << none << QStringList{b, c, a} << 1 << ""
        << "";
    QTest::newRow("a record twice in the copy comes once")
        << QStringList{a} << QStringList{c, c} << none << QStringList{a, c} << 1 << ""
        << "";
    QTest::newRow("empty log") << QStringList{} << QStringList{a, b} << none << QStringList{a, b} << 2 << ""
                               << "";
    // Log and copy differ in the overtime of this stint only, -3:30 against +4:00. Day, times and
    // job make it the same record, so nothing is added.
    QTest::newRow("a stint that an earlier merge gave its share")
        << QStringList{b, laptopShared} << QStringList{b, laptopFirst} << none << QStringList{b, laptopShared} << 0
        << ""
        << "";
    // The memory holds the stint with +4:00, the copy with -3:30; it has to be recognised as
    // removed all the same.
    QTest::newRow("a stint given its share, then removed here")
        << QStringList{b} << QStringList{b, laptopFirst} << QStringList{laptopShared} << QStringList{b} << 0 << ""
        << "";
    // Without times there is nothing but the figure to tell two absences of a day apart, so here
    // it does count, unlike for a stint.
    QTest::newRow("an absence with another figure is another record")
        << QStringList{"15.10.2004 (Fr);;;+0:00;Urlaub"} << QStringList{"15.10.2004 (Fr);;;-7:30;Urlaub"} << none
        << QStringList{"15.10.2004 (Fr);;;+0:00;Urlaub", "15.10.2004 (Fr);;;-7:30;Urlaub"} << 1 << "15.10.2004"
        << "";
}

void TestConflictMerge::merge()
{
    QFETCH(QStringList, log);
    QFETCH(QStringList, copy);
    QFETCH(QStringList, removedHere);
    QFETCH(QStringList, merged);
    QFETCH(int, added);
    QFETCH(QString, sharedDays);
    QFETCH(QString, overlapDays);

    MergeMemory memory(path("memory"));
    // The table before the save holds the removed records, the one after it is empty: what is
    // missing afterwards gets remembered. With no removed records the call still has to succeed.
    QVERIFY(memory.rememberRemoved(rowsOf(removedHere), LogRows(), QDate(2004, 10, 20)));
    QVERIFY(memory.load());
    // Joined to one string, so that an empty column stands for no days.
    const auto days = [](const QList<QDate>& list) {
        QStringList texts;
        for (const QDate& day : list)
            texts << day.toString("dd.MM.yyyy");
        return texts.join(',');
    };
    // The beginning that log and copy share is merged as a whole or left out of the merge: alike.
    for (const MergedText::Way way : {MergedText::Way::Whole, MergedText::Way::AfterCommonStart}) {
        MergedText text(textOf(log), textOf(copy), separator, DayRule(), way);
        // Asked before the merge: a text that is no version of the log must not be merged at all.
        QVERIFY(text.isVersion());
        const LogMerge::Result result = text.merge(memory);
        // replaceRest() changes the bytes it is given, so it starts from the log as it stood;
        // after a shared beginning just the part behind it is replaced.
        QByteArray bytes = textOf(log);
        text.replaceRest(bytes);
        QCOMPARE(linesOf(rowsOf({QString::fromLatin1(bytes)})), merged);
        QCOMPARE(result.added, added);
        QCOMPARE(days(result.sharedDays), sharedDays);
        QCOMPARE(days(result.overlapDays), overlapDays);
    }
}

void TestConflictMerge::sharedBeginningIsLeftOut_data()
{
    QTest::addColumn<QStringList>("copyEnd");
    QTest::addColumn<QByteArray>("lineEnd");
    // Whether the shared beginning may be skipped. Where it may not, the whole texts are merged,
    // which takes longer but has to give the same bytes.
    QTest::addColumn<bool>("leftOut");

    QTest::newRow("new days on both") << QStringList{a, b} << QByteArray("\n") << true;
    // The copy's records are written with the log's line end, which only its beginning shows here.
    QTest::newRow("the log's lines ended by CR LF, all of them shared")
        << QStringList{a, b} << QByteArray("\r\n") << true;
    // c stands at the end of both texts, but behind a b in the copy, so it is no part of the
    // common beginning and has to be found as a record of both.
    QTest::newRow("the log's new day on the other side too") << QStringList{b, c} << QByteArray("\n") << true;
    // Such records belong among the shared ones, or are among them: the merge takes both whole.
    QTest::newRow("a day of the beginning again")
        << QStringList{"10.01.2004 (Sa);08:00:00;12:00:00;-3:30;spät"} << QByteArray("\n") << false;
    QTest::newRow("a record of the beginning again")
        << QStringList{"05.01.2004 (Mo);08:00:00;16:00:00;+0:30;"} << QByteArray("\n") << false;
    // The copy repeats "# Notiz" near its end. The log has that line in its beginning only; with
    // the beginning left out it would look foreign to the log.
    QTest::newRow("a copy's line that only the beginning holds")
        << QStringList{"# Notiz", a} << QByteArray("\n") << false;
}

void TestConflictMerge::sharedBeginningIsLeftOut()
{
    QFETCH(QStringList, copyEnd);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, leftOut);

    // A year of days that both computers had, then each its own: the log a comment and c.
    QStringList shared;
    // Consecutive days from 5 January to 30 September 2004, 270 records, one for each day.
    for (QDate day(2004, 1, 5); day < QDate(2004, 10, 1); day = day.addDays(1))
        shared << day.toString("dd.MM.yyyy (ddd);08:00:00;16:00:00;+0:30;");
    const QByteArray beginning = QByteArray("# Notiz\n" + textOf(shared)).replace("\n", lineEnd);
    // The log's own day after it, or, with another line end, nothing of its own.
    const QByteArray log = lineEnd == "\n" ? beginning + textOf({c}) : beginning;
    // The copy's own records end in LF even if the beginning has CR LF, so the last check can see
    // that they were rewritten with the log's line end.
    const QByteArray copy = beginning + textOf(copyEnd);
    MergeMemory memory(path("memory"));
    QVERIFY(memory.load());

    MergedText whole(log, copy, separator, DayRule(), MergedText::Way::Whole);
    MergedText skipping(log, copy, separator, DayRule());
    // The common part ends at a line end, not at the first differing byte: 14.10. and 18.10. share
    // their first digit, and that one must not be cut off.
    QCOMPARE(skipping.commonLength(), leftOut ? beginning.size() : 0);
    QCOMPARE(skipping.isVersion(), whole.isVersion());
    QVERIFY(whole.isVersion());
    // The way through the shared beginning is a shortcut: it must count the same records as the
    // whole merge and, further down, give the same bytes.
    QCOMPARE(skipping.merge(memory).added, whole.merge(memory).added);
    QByteArray wholeBytes = log;
    whole.replaceRest(wholeBytes);
    QByteArray skippingBytes = log;
    skipping.replaceRest(skippingBytes);
    QCOMPARE(skippingBytes, wholeBytes);
    // Also guards against two equal but wrong results: the copy's last record must be there, with
    // the log's line end.
    QVERIFY(skippingBytes.contains(copyEnd.last().toLatin1() + lineEnd));
}

void TestConflictMerge::shareDays_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("legalBreaks");
    QTest::addColumn<QStringList>("shared");

    // Each computer charged its first record of the 15th the whole target of 7:30.
    const QString laptopFirst = "15.10.2004 (Fr);13:00:00;17:00:00;-3:30;Laptop";
    // 4:00 and 4:00 make 8:00 of work. b keeps -3:30, the second stint goes from -3:30 to +4:00,
    // and the day adds up to +0:30.
    QTest::newRow("lunch break between two computers")
        << QStringList{a, b, laptopFirst, c} << false
        << QStringList{a, b, "15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop", c};
    // The time of day decides who bears the target, not the place in the log: b began first,
    // though it comes second. The order of the rows stays.
    QTest::newRow("written in another order")
        << QStringList{laptopFirst, b} << false << QStringList{"15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop", b};
    // The middle stint is already free of the target and stays. The day adds up to 8:30 less 7:30,
    // so +1:00: -3:30, +0:30 and +4:00.
    QTest::newRow("three stints, the second an old split")
        << QStringList{b, "15.10.2004 (Fr);12:30:00;13:00:00;+0:30;kurz", laptopFirst} << false
        << QStringList{b, "15.10.2004 (Fr);12:30:00;13:00:00;+0:30;kurz",
                       "15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop"};
    // Two seconds of work were written as -7:29, cut towards zero: the target is still 7:30.
    QTest::newRow("a short first stint") << QStringList{"15.10.2004 (Fr);08:00:00;08:00:02;-7:29;kurz", laptopFirst}
                                         << false
                                         << QStringList{"15.10.2004 (Fr);08:00:00;08:00:02;-7:29;kurz",
                                                        "15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop"};
    // The evening's +2:00 for two hours bears no target, so the night must not be charged one
    // either: its 6:30 hours go from -1:00 to +6:30.
    QTest::newRow("a night and its evening")
        << QStringList{evening, "18.10.2004 (Mo);23:30:00;06:00:00;-1:00;Nacht"} << false
        << QStringList{evening, "18.10.2004 (Mo);23:30:00;06:00:00;+6:30;Nacht"};
    // With the law's breaks: 15 minutes taken between the stints, 15 more come off the day.
    QTest::newRow("legal breaks across the two")
        << QStringList{b, "15.10.2004 (Fr);12:15:00;17:00:00;-2:45;Laptop"} << true
        << QStringList{b, "15.10.2004 (Fr);12:15:00;17:00:00;+4:30;Laptop"};
    // The first stint alone was charged its break; together with the hour between, none is due.
    QTest::newRow("legal break of the first stint given back")
        << QStringList{"15.10.2004 (Fr);07:00:00;14:00:00;-1:00;lang", "15.10.2004 (Fr);15:00:00;16:00:00;-6:30;kurz"}
        << true
        << QStringList{"15.10.2004 (Fr);07:00:00;14:00:00;-1:00;lang", "15.10.2004 (Fr);15:00:00;16:00:00;+1:30;kurz"};
}

void TestConflictMerge::shareDays()
{
    QFETCH(QStringList, log);
    QFETCH(bool, legalBreaks);
    QFETCH(QStringList, shared);
    LogRows rows = rowsOf(log);
    const DayRule rule;
    // The 17th is named for the night dated the 18th. With legal breaks, 4:45 less the missing 15
    // minutes gives +4:30. In the last case 7:00 to 14:00 was charged 30 minutes; the day's 8:00
    // hours need +0:30 in sum, so the second stint gets +1:30 beside the first one's -1:00.
    LogMerge::shareDays(rows, {QDate(2004, 10, 15), QDate(2004, 10, 17)}, rule, QTimeZone("Europe/Berlin"),
                        legalBreaks);
    QCOMPARE(linesOf(rows), shared);
}

void TestConflictMerge::overlappingRows_data()
{
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QList<int>>("marked");

    QTest::newRow("a split day") << QStringList{a, b, bAfternoon, c} << QList<int>{};
    // Rows 1 and 2 do not meet each other, but row 3 meets both, so all three are marked.
    QTest::newRow("two computers at once") << QStringList{a, b, bAfternoon, bOverlapping} << QList<int>{1, 2, 3};
    // Rows 0 and 2 collide although another day's record stands between them: neighbours alone are
    // not enough to look at.
    QTest::newRow("one record in two versions") << QStringList{a, c, aLater} << QList<int>{0, 2};
    QTest::newRow("a night and the evening it began on") << QStringList{a, evening, night} << QList<int>{1, 2};
    // The night is over at 06:00 on the 18th, long before 21:00. The equal date in both records
    // must not be taken for an overlap.
    QTest::newRow("a night and the next evening")
        << QStringList{night, "18.10.2004 (Mo);21:00:00;23:00:00;+0:00;x"} << QList<int>{};
    // Both share the moment 12:00 but no time, so a stint's end does not count as part of it.
    QTest::newRow("a stint ending as the next begins")
        << QStringList{"15.10.2004 (Fr);08:00:00;12:00:00;-3:30;x", "15.10.2004 (Fr);12:00:00;16:00:00;+0:30;y"}
        << QList<int>{};
}

void TestConflictMerge::overlappingRows()
{
    QFETCH(QStringList, log);
    QFETCH(QList<int>, marked);
    QCOMPARE(LogMerge::overlappingRows(rowsOf(log)), marked);
}

void TestConflictMerge::memoryRemembersWhatTheTableTookOut()
{
    MergeMemory memory(path("state/memory"));
    // Compares the table before and after: a is gone because its job changed, one of two b is
    // gone, c is unchanged. The folder "state" does not exist yet, so the memory has to create it.
    QVERIFY(memory.rememberRemoved(rowsOf({a, b, b, c}), rowsOf({aRenamed, b, c}), QDate(2004, 10, 20)));
    // A second object, so that the answers come from the file and not from what the first one
    // still holds.
    MergeMemory read(path("state/memory"));
    QVERIFY(read.load());
    const LogRows probe = rowsOf({a, b, c, aRenamed});
    QVERIFY(read.remembers(probe.recordKey(0)));
    // One of two equal records removed: the other still stands for it.
    QVERIFY(read.remembers(probe.recordKey(1)));
    // c stood in the table before and after, and the new version of a is in it now: neither was
    // removed.
    QVERIFY(!read.remembers(probe.recordKey(2)));
    QVERIFY(!read.remembers(probe.recordKey(3)));
}

void TestConflictMerge::memoryForgetsAfterSomeMonths()
{
    MergeMemory memory(path("memory"));
    QVERIFY(memory.rememberRemoved(rowsOf({a}), LogRows(), QDate(2004, 1, 1)));
    // Exactly keptDays after the first entry: a is still remembered. Its age is counted from the
    // date passed in, not from the clock.
    QVERIFY(memory.rememberRemoved(rowsOf({b}), LogRows(), QDate(2004, 1, 1).addDays(MergeMemory::keptDays)));
    QVERIFY(memory.remembers(rowsOf({a}).recordKey(0)));
    // One day more and a is dropped as c is added. b is one day old by then and stays.
    QVERIFY(memory.rememberRemoved(rowsOf({c}), LogRows(), QDate(2004, 1, 1).addDays(MergeMemory::keptDays + 1)));
    QVERIFY(memory.load());
    QVERIFY(!memory.remembers(rowsOf({a}).recordKey(0)));
    QVERIFY(memory.remembers(rowsOf({b}).recordKey(0)));
    QVERIFY(memory.remembers(rowsOf({c}).recordKey(0)));
}

void TestConflictMerge::runMergesAndPutsCopiesAside()
{
    const QString syncthing = "times.sync-conflict-20261224-153939-BT7744Z.csv";
    const QString nextcloud = "times (conflicted copy alice 2026-12-24 153939).csv";
    const QString other = "other.sync-conflict-20261224-153939-BT7744Z.csv";
    QVERIFY(writeBytes(path("times.csv"), (a + '\n' + c + '\n').toLatin1()));
    QVERIFY(writeBytes(path(syncthing), (a + '\n' + b + '\n').toLatin1()));
    QVERIFY(writeBytes(path(nextcloud), (c + '\n' + bAfternoon + '\n').toLatin1()));
    // Its content is no record at all; an attempt to merge this file would show in the report or
    // in the directory.
    QVERIFY(writeBytes(path(other), "untouched\n"));

    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    // b from one copy and bAfternoon from the other; a and c are in the log already.
    QCOMPARE(report.added, 2);
    QCOMPARE(report.copies, 2);
    QVERIFY(report.unreadable.isEmpty());
    QVERIFY(!report.failed);
    QCOMPARE(report.sharedDays, QList<QDate>{QDate(2004, 10, 15)});
    // b keeps its -3:30, and the afternoon goes from +0:30 to +4:00, so that the two make +0:30
    // for 8:00 hours.
    QCOMPARE(report.recomputedDays, QList<QDate>{QDate(2004, 10, 15)});
    // The copies go in in name order, each record by its day and arrival; both computers' records
    // of the 15th now share one target.
    const QString merged = QStringList{a, b, "15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Nachmittag", c}.join('\n') + '\n';
    // The lock file stays behind, empty, so it belongs to the expected files; the journal is taken
    // out of the list and checked by itself.
    QStringList expected = {other + "=untouched\n", "times.csv=" + merged,
                            QFileInfo(LogLock::lockFileName(path("times.csv"))).fileName() + "="};
    expected.sort();
    // The journal beside the log names what the merge took and from which copies.
    const QString journal =
        QFileInfo(ChangeJournal::fileName(path("times.csv"), ChangeJournal::localComputer())).fileName();
    QStringList files = snapshot(dir->path());
    const auto journalEntry = std::find_if(files.cbegin(), files.cend(),
                                           [&journal](const QString& file) { return file.startsWith(journal + '='); });
    QVERIFY(journalEntry != files.cend());
    const qsizetype journalAt = journalEntry - files.cbegin();
    // takeAt() removes the journal from the list compared below; mid() skips its name and the
    // equals sign.
    const QStringList lines = files.takeAt(journalAt).mid(journal.size() + 1).split('\n', Qt::SkipEmptyParts);
    // One line for the journal's beginning and one for each of the two added records.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].contains("\tBeginn\t"));
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(line.startsWith('+') && line.contains("\tZusammenführung\t") && line.contains(syncthing) &&
                     line.contains(nextcloud),
                 qPrintable(line));
    }
    QCOMPARE(files, expected);
    const QString kept = ConflictMerge::keptCopiesDirectory();
    // Kept byte for byte under their old names, with the overtime they came with, so a merge can
    // be traced back or undone by hand.
    QCOMPARE(readBytes(kept + '/' + syncthing), (a + '\n' + b + '\n').toLatin1());
    QCOMPARE(readBytes(kept + '/' + nextcloud), (c + '\n' + bAfternoon + '\n').toLatin1());

    // The copies are out of the directory, so a second run finds nothing to do and nothing to
    // tell.
    QVERIFY(
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
            .isEmpty());
}

void TestConflictMerge::unreadableCopyStaysAndIsTold()
{
    const QString fifo = path("times.sync-conflict-20261224-153939-BT7744Z.csv");
    const QString readable = path("times.sync-conflict-20261224-160000-QQQQQQQ.csv");
    QVERIFY(writeBytes(path("times.csv"), (a + '\n').toLatin1()));
    QVERIFY(writeBytes(readable, (b + '\n').toLatin1()));
    // Opening a pipe for reading can wait for a writer that does not come, so run() has to tell it
    // from a regular file first. By name it comes before the readable copy, which must be merged
    // nonetheless.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QCOMPARE(report.unreadable, QStringList{fifo});
    QCOMPARE(report.copies, 1);
    QVERIFY(QFileInfo(fifo).exists());
    // The readable copy is gone from the directory, put aside after its merge.
    QVERIFY(!QFileInfo::exists(readable));
    QCOMPARE(readBytes(path("times.csv")), (a + '\n' + b + '\n').toLatin1());
}

void TestConflictMerge::failedWriteLeavesCopies()
{
    // A directory where the log should be cannot be read: nothing is merged and the copy stays.
    const QString copy = path("times.sync-conflict-20261224-153939-BT7744Z.csv");
    QVERIFY(QDir(dir->path()).mkdir("times.csv"));
    QVERIFY(writeBytes(copy, (b + '\n').toLatin1()));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QVERIFY(report.failed);
    // A copy is counted as merged when it is done with; this one still waits for a log that can be
    // read.
    QCOMPARE(report.copies, 0);
    QCOMPARE(readBytes(copy), (b + '\n').toLatin1());
}

void TestConflictMerge::copyThatCannotBePutAsideStays()
{
    // A file where the state directory's folder should be.
    QVERIFY(writeBytes(state->filePath("stempuhr"), "no folder"));
    const QString copy = path("times.sync-conflict-20261224-153939-BT7744Z.csv");
    QVERIFY(writeBytes(path("times.csv"), (a + '\n').toLatin1()));
    QVERIFY(writeBytes(copy, (b + '\n').toLatin1()));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QCOMPARE(report.notPutAside, QStringList{copy});
    // The count stays 0 although the record of the copy is in the log: it counts copies that were
    // put aside.
    QCOMPARE(report.copies, 0);
    QCOMPARE(readBytes(path("times.csv")), (a + '\n' + b + '\n').toLatin1());
    QCOMPARE(readBytes(copy), (b + '\n').toLatin1());
    // Merged again, it adds nothing.
    QCOMPARE(
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
            .added,
        0);
    QCOMPARE(readBytes(path("times.csv")), (a + '\n' + b + '\n').toLatin1());
}

void TestConflictMerge::keptCopiesArePrunedAfterThirtyDays()
{
    const QDir kept(ConflictMerge::keptCopiesDirectory());
    QVERIFY(kept.mkpath("."));
    const QDate today(2026, 12, 24);
    // One file at the limit and one a day past it: 30 days old stays, 31 days old goes.
    for (int age : {ConflictMerge::keptCopyDays, ConflictMerge::keptCopyDays + 1}) {
        QFile old(kept.filePath(QString("old-%1.csv").arg(age)));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The age comes from the modification time, measured against the date given to run(), so
        // the test does not depend on the clock.
        QVERIFY(old.setFileTime(QDateTime(today.addDays(-age), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    QVERIFY(writeBytes(path("times.csv"), (a + '\n').toLatin1()));
    QVERIFY(writeBytes(path("times.sync-conflict-20261224-153939-BT7744Z.csv"), (b + '\n').toLatin1()));
    QCOMPARE(ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(today, QTime(12, 0))).copies,
             1);
    QCOMPARE(kept.entryList(QDir::Files),
             QStringList({"old-30.csv", "times.sync-conflict-20261224-153939-BT7744Z.csv"}));
}

void TestConflictMerge::readWritesNothing()
{
    QVERIFY(writeBytes(path("times.csv"), (a + '\n' + c + '\n').toLatin1()));
    QVERIFY(writeBytes(path("times (conflicted copy 2026-12-24 153939).csv"), (a + '\n' + b + '\n').toLatin1()));
    const QStringList before = snapshot(dir->path());
    LogRows rows;
    QVERIFY(ConflictMerge::read(path("times.csv"), separator, FlexSettings(), rows));
    // The rows are merged as run() would merge them, but in memory only.
    QCOMPARE(linesOf(rows), QStringList({a, b, c}));
    QCOMPARE(snapshot(dir->path()), before);
    // Not even an empty directory may come into being from a mere reading.
    QVERIFY(!QFileInfo::exists(ConflictMerge::keptCopiesDirectory()));
}

void TestConflictMerge::mergedRecordsComeOnce_data()
{
    QTest::addColumn<QStringList>("log");
    // Each list is one copy; with atOnce they lie there together, else one after the other's merge
    // (the same copy left by a merge that was killed or could not put it aside, or a later one).
    QTest::addColumn<QList<QStringList>>("copies");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<QStringList>("merged");

    const QStringList shared = {b, laptopShared};
    // After the first merge the log has the stint with +4:00, while the copy comes again with
    // -3:30. Added once more, the four hours would count twice.
    QTest::newRow("the same copy again") << QStringList{b} << QList<QStringList>{{laptopFirst}, {laptopFirst}} << false
                                         << shared;
    QTest::newRow("a later copy of the same computer")
        << QStringList{b} << QList<QStringList>{{laptopFirst}, {a, laptopFirst}} << false
        << QStringList{a, b, laptopShared};
    QTest::newRow("two copies of the same computer at once")
        << QStringList{b} << QList<QStringList>{{laptopFirst}, {b, laptopFirst}} << true << shared;
    // Two versions of one stint would count twice: such a day keeps its figures for the user to settle.
    QTest::newRow("an overlapping day again") << QStringList{b} << QList<QStringList>{{bOverlapping}, {bOverlapping}}
                                              << false << QStringList{b, bOverlapping};
}

void TestConflictMerge::mergedRecordsComeOnce()
{
    QFETCH(QStringList, log);
    QFETCH(QList<QStringList>, copies);
    QFETCH(bool, atOnce);
    QFETCH(QStringList, merged);

    QVERIFY(writeBytes(path("times.csv"), textOf(log)));
    const QStringList names = {copyName, "times (conflicted copy 2026-12-24 160000).csv"};
    for (int i = 0; i < copies.size(); ++i) {
        // One after the other, the copies use the same name, free again after each run. The second
        // must be put aside although a kept copy of that name exists already. At once, they need
        // two names.
        QVERIFY(writeBytes(path(names[atOnce ? i : 0]), textOf(copies[i])));
        if (!atOnce)
            QCOMPARE(ConflictMerge::run(path("times.csv"), separator, FlexSettings(),
                                        QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
                         .copies,
                     1);
    }
    if (atOnce)
        QCOMPARE(ConflictMerge::run(path("times.csv"), separator, FlexSettings(),
                                    QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
                     .copies,
                 2);
    QCOMPARE(readBytes(path("times.csv")), textOf(merged));

    // What the queries read while such a copy still lies there counts it once too.
    QVERIFY(writeBytes(path(copyName), textOf(copies.last())));
    LogRows rows;
    QVERIFY(ConflictMerge::read(path("times.csv"), separator, FlexSettings(), rows));
    QCOMPARE(linesOf(rows), merged);
}

void TestConflictMerge::logsOwnLinesStayAsTheyAre()
{
    // A job with the separator in it, a spreadsheet's sixth column, a short comment, lines ended in
    // three ways and a last line without an end.
    const QByteArray log = "# Notiz\n14.10.2004 (Do);08:00:00;16:00:00;+0:30;Review; Doku; Tests\r\n"
                           "\"x\"\r15.10.2004 (Fr);13:00:00;17:00:00;-3:30;Laptop;Spalte 6\n;;;;\n"
                           "18.10.2004 (Mo);07:50:00;17:50:00;+2:30;";
    QVERIFY(writeBytes(path("times.csv"), log));
    QVERIFY(writeBytes(path(copyName), textOf({b, "19.10.2004 (Di);08:00:00;16:00:00;+0:30;neu"})));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    // b goes right behind the record of the 14th, before the short comment. The last line had no
    // end and gets one, so that the new record does not run on in it.
    QCOMPARE(report.added, 2);
    QCOMPARE(report.recomputedDays, QList<QDate>{QDate(2004, 10, 15)});
    // The copy's morning comes before the afternoon, which gets its share in its overtime field only;
    // new lines end as the log's first line does.
    QCOMPARE(readBytes(path("times.csv")),
             QByteArray("# Notiz\n14.10.2004 (Do);08:00:00;16:00:00;+0:30;Review; Doku; Tests\r\n") + b.toLatin1() +
                 "\n\"x\"\r15.10.2004 (Fr);13:00:00;17:00:00;+4:00;Laptop;Spalte 6\n;;;;\n"
                 "18.10.2004 (Mo);07:50:00;17:50:00;+2:30;\n19.10.2004 (Di);08:00:00;16:00:00;+0:30;neu\n");
}

void TestConflictMerge::copyThatIsNoLogStays_data()
{
    QTest::addColumn<QByteArray>("copy");
    QTest::addColumn<bool>("taken");

    QByteArray noise;
    // Computed bytes, the same in each run, so a failure can be repeated; they range from 0 to 250
    // and include line ends.
    for (int i = 0; i < 4096; ++i)
        noise += char((i * 7919 + 13) % 251);
    QTest::newRow("random bytes") << noise << false;
    // One line that is no record keeps the whole copy out, even the readable b before it: a file
    // in doubt is not taken in part.
    QTest::newRow("a record and a line of text") << textOf({b, "Einkaufsliste: Brot, Milch"}) << false;
    QTest::newRow("a date that cannot be read") << textOf({b, "32.13.2004 (Xx);08:00:00;16:00:00;+0:30;x"}) << false;
    QTest::newRow("a short line") << textOf({b, "hallo"}) << false;
    // The comment is known from the log, and empty rows and lines say nothing, so the copy still
    // counts as a log.
    QTest::newRow("the log's own comment and empty rows") << textOf({"# Notiz", b, ";;;;", ""}) << true;
}

void TestConflictMerge::copyThatIsNoLogStays()
{
    QFETCH(QByteArray, copy);
    QFETCH(bool, taken);
    const QByteArray log = textOf({"# Notiz", a});
    QVERIFY(writeBytes(path("times.csv"), log));
    QVERIFY(writeBytes(path(copyName), copy));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    if (taken) {
        // Just b was added: neither the comment nor the empty rows came along a second time.
        QCOMPARE(readBytes(path("times.csv")), log + b.toLatin1() + '\n');
        QVERIFY(report.foreign.isEmpty());
        return;
    }
    QCOMPARE(report.foreign, QStringList{path(copyName)});
    QCOMPARE(report.added, 0);
    QCOMPARE(readBytes(path("times.csv")), log);
    // A foreign file stays in its place, as it may be something of the user's own under an unlucky
    // name.
    QCOMPARE(readBytes(path(copyName)), copy);
}

void TestConflictMerge::copyThatIsALinkStays()
{
    // A link under a copy's name, to a file of records or to a copy elsewhere: nothing is read through it.
    QVERIFY(writeBytes(path("times.csv"), textOf({a})));
    QVERIFY(writeBytes(path("elsewhere.csv"), textOf({b})));
    QVERIFY(QFile::link(path("elsewhere.csv"), path(copyName)));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QCOMPARE(report.links, QStringList{path(copyName)});
    // A link is told in a list of its own and not as unreadable, though its target could be read
    // well.
    QVERIFY(report.unreadable.isEmpty());
    QCOMPARE(readBytes(path("times.csv")), textOf({a}));
    QVERIFY(QFileInfo(path(copyName)).isSymLink());
    QCOMPARE(readBytes(path("elsewhere.csv")), textOf({b}));
    // Reading for a query leaves the link out as well, so it shows the same records as a merged
    // log.
    LogRows rows;
    QVERIFY(ConflictMerge::read(path("times.csv"), separator, FlexSettings(), rows));
    QCOMPARE(linesOf(rows), QStringList{a});
}

void TestConflictMerge::unreadableMemoryStopsTheMerge()
{
    // The memory says a was removed here; while it cannot be read, a copy holding a is not merged.
    QVERIFY(QDir().mkpath(MergeMemory::defaultPath()));
    // The line above made a directory where the memory's file should be, so the memory exists but
    // cannot be read; a missing one would just be empty.
    QVERIFY(writeBytes(path("times.csv"), textOf({b})));
    QVERIFY(writeBytes(path(copyName), textOf({a, b})));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QVERIFY(report.memoryUnreadable);
    // The report must not pass for empty, or the user would not hear why the copy stays.
    QVERIFY(!report.isEmpty());
    QCOMPARE(report.copies, 0);
    QCOMPARE(readBytes(path("times.csv")), textOf({b}));
    QCOMPARE(readBytes(path(copyName)), textOf({a, b}));
    LogRows rows;
    QVERIFY(ConflictMerge::read(path("times.csv"), separator, FlexSettings(), rows));
    // For a query too the log counts alone: with the copy merged, a would show up again although
    // it may have been removed.
    QCOMPARE(linesOf(rows), QStringList{b});
}

void TestConflictMerge::recordWrittenAgainIsTakenIn()
{
    MergeMemory memory;
    // Uses the memory's default path, the one that run() and the record writer use, and not a file
    // of the test's own. a and b are gone from the table, c is still in it.
    QVERIFY(memory.rememberRemoved(rowsOf({a, b, c}), rowsOf({c}), QDate(2026, 12, 20)));
    // The table saves a again: it is no longer removed. b stays so, and its copy's version is named.
    QVERIFY(memory.rememberRemoved(rowsOf({c}), rowsOf({a, c}), QDate(2026, 12, 21)));
    // Read from the file again, so that the checks see what was stored.
    QVERIFY(memory.load());
    QVERIFY(!memory.remembers(rowsOf({a}).recordKey(0)));
    QVERIFY(memory.remembers(rowsOf({b}).recordKey(0)));

    // A day or an absence written again through the record writer leaves the memory too.
    const DayRecord absence{QDate(2004, 10, 19), QString(), QString(), "+0:00", "Urlaub"};
    // The line comes with its line end, which is trimmed because rowsOf() joins lines itself.
    QVERIFY(memory.rememberRemoved(rowsOf({absence.line(separator).trimmed()}), LogRows(), QDate(2026, 12, 22)));
    QVERIFY(absence.appendTo(path("other.csv"), separator, {}));
    // appendTo() changed the memory's file, not this object, so it has to be loaded again. The
    // record went to another file than the log, and the memory let go of it all the same.
    QVERIFY(memory.load());
    QVERIFY(!memory.remembers(rowsOf({absence.line(separator).trimmed()}).recordKey(0)));
    QVERIFY(memory.remembers(rowsOf({b}).recordKey(0)));

    QVERIFY(writeBytes(path("times.csv"), textOf({a, c})));
    QVERIFY(writeBytes(path(copyName), textOf({b, c})));
    const ConflictMerge::Report report =
        ConflictMerge::run(path("times.csv"), separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    // b is still remembered as removed, so the merge does not add it but names it in the report:
    // the user can see what was passed over.
    QCOMPARE(report.leftOut, QStringList{b});
    QCOMPARE(readBytes(path("times.csv")), textOf({a, c}));
}

void TestConflictMerge::hiddenLogsCopyIsMerged()
{
    for (const QString& copy : QStringList{".times.sync-conflict-20261224-153939-BT7744Z.csv",
                                           ".times (conflicted copy 2026-12-24 153939).csv"}) {
        // The log is written anew in each round, else b would be there from the first copy and the
        // second would prove nothing.
        QVERIFY(writeBytes(path(".times.csv"), textOf({a})));
        QVERIFY(writeBytes(path(copy), textOf({a, b})));
        QCOMPARE(ConflictMerge::run(path(".times.csv"), separator, FlexSettings(),
                                    QDateTime(QDate(2026, 12, 24), QTime(12, 0)))
                     .copies,
                 1);
        QCOMPARE(readBytes(path(".times.csv")), textOf({a, b}));
        QVERIFY(!QFileInfo::exists(path(copy)));
    }
}

void TestConflictMerge::logThatCannotBeWrittenKeepsTheCopy()
{
    SmallDisk disk(QStringLiteral("size=64k"));
    if (!disk.mounted())
        QSKIP("mounting a tmpfs needs root");
    const QString log = disk.filePath("times.csv");
    const QString copy = disk.filePath(copyName);
    QVERIFY(writeBytes(log, textOf({a})));
    QVERIFY(writeBytes(copy, textOf({a, b})));
    // Done after both files are written: from here on there is no room for the merged log.
    QVERIFY(disk.leaveFree(0));
    const ConflictMerge::Report report =
        ConflictMerge::run(log, separator, FlexSettings(), QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    QVERIFY(report.failed);
    QCOMPARE(report.copies, 0);
    // The failed write must not have cut the log short or emptied it. Log and copy are both as
    // before, so the merge can be repeated once there is room.
    QCOMPARE(readBytes(log), textOf({a}));
    QCOMPARE(readBytes(copy), textOf({a, b}));
}

QTEST_GUILESS_MAIN(TestConflictMerge)
#include "tst_conflictmerge.moc"
