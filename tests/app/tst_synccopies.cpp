/*
 * Starts the program on a log in a test home and then plays the other computer: it renames new
 * logs over the old one, lays conflict copies beside it and looks at what became of the log, the
 * copies, the balance and the message boxes. A copy laid down before startWith() is met at the
 * start; one written later waits for a change of the log or for the next record to be written, so
 * the order of calls picks the path under test. Reactions that come through the event loop are
 * awaited with QTRY macros, while results of a direct call are compared at once.
 */
#include "AbsenceDialog.h"
#include "ConflictKeeper.h"
#include "ConflictMerge.h"
#include "FileBytes.h"
#include "FlexAccount.h"
#include "LogTableModel.h"
#include "MergeMemory.h"
#include "MonthWindow.h"
#include "SmallDisk.h"
#include "StatTable.h"
#include "StempuhrFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtPlugin>

#include <cstdio>
#include <sys/stat.h>

// The month view is a static plugin: without this line nothing registers it in the test's
// executable, and no loader would find it.
Q_IMPORT_PLUGIN(MonthViewModule)

// The log in a folder that a sync engine keeps equal on two computers: conflict copies merged and
// told, a log replaced under the running program followed by everything that holds it.
class TestSyncCopies : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyMergedAtStartAndTold();
    void replacedLogIsFollowed();
    void editedTableAsksBeforeReplacingAReplacedLog();
    void copyLeftByTheEngineWhileRunning();
    void mergedBeforeTheRecordIsWritten();
    void mergedBeforeAnAbsenceIsWritten();
    void removedInTheTableStaysRemoved();
    void unreadableCopyIsToldOnce();
    void tableMarksOverlappingRecords();
    void noticeSaysWhatCameFromWhere();
    void runningDayContinuesWhatACopyBrought_data();
    void runningDayContinuesWhatACopyBrought();
    void overwriteRemembersOnlyRowsTheUserRemoved();
    void separateRemovalsAreAllRemembered();
    void unreadableMemoryIsToldOnce();
    void failedMergeIsToldOnce();

private:
    static inline const QString copyName = QStringLiteral("times.sync-conflict-20041014-120000-LAPTOP7.csv");
    // Kept as bytes because the log is compared byte for byte: \xfc is the Latin-1 u umlaut and
    // would not survive being taken for UTF-8. Measured against a day of 7:30, 8 hours give +0:30
    // here and 9 hours give +1:30 in the laptop's record, so both together make the +2:00 that
    // many tests wait for. The laptop's day is the earlier one, which is why a merged log reads
    // laptop + office.
    static inline const QByteArray office = "13.10.2004 (Mi);08:00:00;16:00:00;+0:30;B\xfcro\n";
    static inline const QByteArray laptop = "12.10.2004 (Di);09:00:00;18:00:00;+1:30;Laptop\n";

    // Returns at once if the account has finished reading, since then no further signal would come
    // and the wait would run out. QVERIFY leaves only this helper: a timeout marks the test as
    // failed, but its caller goes on with the next line.
    void waitForBalance() const
    {
        auto* account = f.window->findChild<FlexAccount*>();
        if (account->isReading()) {
            QSignalSpy changed(account, &FlexAccount::balanceChanged);
            QVERIFY(changed.wait(20000));
        }
    }
    // As a sync engine writes: a new file renamed over the old one.
    void replaceLog(const QByteArray& content) const
    {
        // Both names lie in the same folder, so the rename swaps the log in one step and the
        // program never meets a half-written file. std::rename is used because QFile::rename
        // refuses to replace an existing file.
        f.writeFile(QStringLiteral("incoming.tmp"), content);
        QCOMPARE(std::rename(qPrintable(f.homePath("incoming.tmp")), qPrintable(f.homePath("times.csv"))), 0);
    }
    StatTable* table() const { return f.window->findChild<StatTable*>(QStringLiteral("table")); }

    // Shared by all tests, but set up and torn down around each by init() and cleanup(). A test
    // must call startWith() before it touches the window.
    StempuhrFixture f;
};

void TestSyncCopies::init()
{
    f.setUp();
}

void TestSyncCopies::cleanup()
{
    f.tearDown();
}

// The copy repeats the office record, so only the laptop's counts as new: the text must say 1 and
// the log must not hold the office line twice. The copy leaves the log's folder but is kept under
// its own name in the directory for merged copies.
void TestSyncCopies::copyMergedAtStartAndTold()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.writeFile(copyName, laptop + office);
    f.startWith(StempuhrFixture::defaultConfig);
    waitForBalance();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), laptop + office);
    QVERIFY(!QFile::exists(f.homePath(copyName)));
    QVERIFY(QFile::exists(ConflictMerge::keptCopiesDirectory() + '/' + copyName));
    // The box comes through the event loop, hence the retry. Comparing the whole list also proves
    // that no second box was shown.
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Konfliktkopie übernommen"});
    QVERIFY2(f.boxes->requests.first().text.startsWith("1 Eintrag aus einer Konfliktkopie übernommen."),
             qPrintable(f.boxes->requests.first().text));
    QCOMPARE(f.balanceText(), QStringLiteral("+2:00"));
}

// Three holders of the log are watched here: the balance, the open month view and the open table.
// The month's rows count from 0, so at(11) is the 12th, where +1:30 stands as 90 minutes. The
// table has an empty last row, so one record makes 2 rows and two records make 3.
void TestSyncCopies::replacedLogIsFollowed()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    waitForBalance();
    f.window->showMonthView();
    auto* month = f.window->findChild<MonthWindow*>(QStringLiteral("month"));
    QVERIFY(month && month->isVisible());
    f.window->showTable();
    QCOMPARE(table()->TableMain->model()->rowCount(), 2);
    QCOMPARE(f.balanceText(), QStringLiteral("+0:30"));

    replaceLog(laptop + office);
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+2:00"));
    QTRY_COMPARE(month->sheet()->rows().at(11).overtimeMinutes, 90);
    QTRY_COMPARE(table()->TableMain->model()->rowCount(), 3);

    // The watch goes on with the new file.
    replaceLog(laptop);
    // This replacement takes the office record away again. The balance falls to the laptop's
    // +1:30, and at(12), the 13th, has to go back to 0 instead of keeping its old value.
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+1:30"));
    QTRY_COMPARE(month->sheet()->rows().at(12).overtimeMinutes, 0);
    QTRY_COMPARE(table()->TableMain->model()->rowCount(), 2);
    // No conflict copy was involved, so following the log must stay silent.
    QVERIFY(f.boxes->requests.isEmpty());
}

// An unsaved edit protects the table: the balance follows the new log, but the model keeps its 2
// rows and is not reloaded over the user's text. The question comes only with saveToFile().
void TestSyncCopies::editedTableAsksBeforeReplacingAReplacedLog()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    auto* model = table()->TableMain->model();
    QVERIFY(model->setData(model->index(0, 4), QStringLiteral("Neu")));
    replaceLog(laptop + office);
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+2:00"));
    QCOMPARE(model->rowCount(), 2);
    // Answer 1 declines: saveToFile() returns false and the replaced log stays as it is. Answer 0
    // overwrites, as overwriteRemembersOnlyRowsTheUserRemoved() shows.
    f.boxes->answers = {1};
    QVERIFY(!table()->saveToFile());
    QCOMPARE(f.boxes->captions().first(), QStringLiteral("Protokolldatei verändert"));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), laptop + office);
}

// Here the log itself becomes the copy. For a moment no log exists, then the laptop's version
// takes its name. That arrival must set off the merge, which brings the office record back from
// the copy.
void TestSyncCopies::copyLeftByTheEngineWhileRunning()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    waitForBalance();
    // The engine keeps the other computer's version and moves this one aside.
    QCOMPARE(std::rename(qPrintable(f.homePath("times.csv")), qPrintable(f.homePath(copyName))), 0);
    replaceLog(laptop);
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Konfliktkopie übernommen"});
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), laptop + office);
    QVERIFY(!QFile::exists(f.homePath(copyName)));
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+2:00"));
}

// Clicks once to come at 08:00 and once to go at 16:00. Since the copy is written without touching
// the log, it must still be merged by the time the second click has written its record. The result
// is compared without waiting, so merge and record have to be done before the click returns.
void TestSyncCopies::mergedBeforeTheRecordIsWritten()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    // A copy that appears without the log changing is merged by the record's writer.
    f.writeFile(copyName, laptop);
    f.clock->setTime(QTime(16, 0));
    f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             laptop + office + "14.10.2004 (Do);08:00:00;16:00:00;+0:30;Schwer gearbeitet...\n");
    QVERIFY(!QFile::exists(f.homePath(copyName)));
}

// The same rule for the other writer of the log: accepting the absence dialog merges the waiting
// copy and then adds the absence, a row with empty times and +0:00.
void TestSyncCopies::mergedBeforeAnAbsenceIsWritten()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.writeFile(copyName, laptop);
    // The action is found by its visible text. If the caption changes, nothing is triggered here
    // and the test has to be changed with it.
    for (QAction* action : f.window->actions()) {
        if (action->text() == QStringLiteral("&Abwesenheit eintragen..."))
            action->trigger();
    }
    auto* dialog = f.window->findChild<AbsenceDialog*>();
    QVERIFY(dialog);
    dialog->fromEdit->setDate(QDate(2004, 10, 15));
    dialog->toEdit->setDate(QDate(2004, 10, 15));
    dialog->kindBox->setCurrentText(QStringLiteral("Urlaub"));
    dialog->accept();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), laptop + office + "15.10.2004 (Fr);;;+0:00;Urlaub\n");
    QVERIFY(!QFile::exists(f.homePath(copyName)));
}

// Saving the table records which rows were removed, and the merge leaves those out. Without that
// memory a copy holding the older version would bring every deleted record back.
void TestSyncCopies::removedInTheTableStaysRemoved()
{
    f.writeFile(QStringLiteral("times.csv"), laptop + office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    table()->TableMain->selectRow(0);
    table()->removeSelectedRow();
    QVERIFY(table()->saveToFile());
    // The table's empty last row is saved too; it is no record.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), office + ";;;;\n");

    // The other computer's older version comes back as a copy.
    f.writeFile(copyName, laptop + office);
    // The watch reacts to the log, not to the copy, so the log is replaced to set the merge off.
    // This version lacks the table's empty row, so the log must afterwards be exactly the office
    // record.
    replaceLog(office);
    QTRY_VERIFY(!QFile::exists(f.homePath(copyName)));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), office);
    QTRY_COMPARE(f.boxes->requests.size(), 1);
    // A copy that adds nothing is still dealt with: it is moved away and told, with a count of 0.
    QVERIFY(f.boxes->requests.last().text.startsWith("0 Einträge aus einer Konfliktkopie übernommen."));
}

void TestSyncCopies::unreadableCopyIsToldOnce()
{
    f.writeFile(QStringLiteral("times.csv"), office);
    // A named pipe stands in for a copy that cannot be read. Taking away file permissions would
    // not do, because root reads such files all the same. Opening a pipe without a writer normally
    // blocks, so this also shows that the start does not hang on it.
    QCOMPARE(::mkfifo(qPrintable(f.homePath(copyName)), 0644), 0);
    f.startWith(StempuhrFixture::defaultConfig);
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Konfliktkopie nicht übernommen"});
    QVERIFY(f.boxes->requests.first().text.contains(f.homePath(copyName)));
    // This change sets off another try at the same copy. Once the balance has moved the change has
    // been handled, and the number of boxes must still be 1.
    replaceLog(office + laptop);
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+2:00"));
    QCOMPARE(f.boxes->requests.size(), 1);
    QVERIFY(QFileInfo(f.homePath(copyName)).exists());
}

// Rows 0 and 1 share the hour from 15:00 to 16:00 on the 13th, so both are marked, in the first
// column as well as the last. Row 2 is alone on the 12th and must stay plain.
void TestSyncCopies::tableMarksOverlappingRecords()
{
    f.writeFile(QStringLiteral("times.csv"), office + "13.10.2004 (Mi);15:00:00;18:00:00;-4:30;Laptop\n" + laptop);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    const QAbstractItemModel* model = table()->TableMain->model();
    QVERIFY(model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(model->index(1, 4).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(2, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model->index(1, 1).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Überschneidet sich mit einem anderen Eintrag dieses Tages"));
}

// Builds reports by hand and compares the full text, so wording, order and line breaks are all
// fixed here. No window is needed.
void TestSyncCopies::noticeSaysWhatCameFromWhere()
{
    const QString kept = ConflictMerge::keptCopiesDirectory();
    ConflictMerge::Report report;
    report.added = 3;
    report.copies = 2;
    // The 13th was divided anew and the 15th overlaps, and each is named only in its own sentence.
    // Being a shared day adds no sentence of its own.
    report.sharedDays = {QDate(2004, 10, 13), QDate(2004, 10, 15)};
    report.recomputedDays = {QDate(2004, 10, 13)};
    report.overlapDays = {QDate(2004, 10, 15)};
    QCOMPARE(ConflictKeeper::notice(report),
             "3 Einträge aus 2 Konfliktkopien übernommen.\nDie Kopien liegen 30 Tage lang in " + kept +
                 ".\nTage mit Einträgen beider Computer, neu aufgeteilt: 13.10.2004.\n"
                 "Einträge beider Computer überschneiden sich am 15.10.2004; sie sind in der Tabelle markiert.");

    // With copies left at its default the text still speaks of one copy, and the sentence about
    // where the copies are kept is absent. The unreadable copy is told before the one that could
    // not be put aside, whatever the order in which they were filled in.
    ConflictMerge::Report stuck;
    stuck.added = 1;
    stuck.notPutAside = {"/sync/times.sync-conflict-20041014-120000-LAPTOP7.csv"};
    stuck.unreadable = {"/sync/times (conflicted copy 2004-10-14 120000).csv"};
    QCOMPARE(ConflictKeeper::notice(stuck),
             "1 Eintrag aus einer Konfliktkopie übernommen.\n"
             "Die Konfliktkopie /sync/times (conflicted copy 2004-10-14 120000).csv kann nicht gelesen werden und "
             "bleibt liegen.\n"
             "Die Konfliktkopie /sync/times.sync-conflict-20041014-120000-LAPTOP7.csv ist übernommen, kann aber nicht "
             "nach " +
                 kept + " gelegt werden und bleibt liegen.");

    // Nothing was added and no copy counted, so the opening line with the number is missing
    // altogether and the text begins with the record left out.
    ConflictMerge::Report refused;
    refused.links = {"/sync/times.sync-conflict-20041014-120000-LAPTOP7.csv"};
    refused.foreign = {"/sync/times (conflicted copy 2004-10-14 120000).csv"};
    refused.leftOut = {"12.10.2004 (Di);09:00:00;18:00:00;+1:30;Laptop"};
    refused.memoryUnreadable = true;
    QCOMPARE(ConflictKeeper::notice(refused),
             "Nicht übernommen, weil hier entfernt: 12.10.2004 (Di);09:00:00;18:00:00;+1:30;Laptop\n"
             "Die Konfliktkopie /sync/times.sync-conflict-20041014-120000-LAPTOP7.csv ist eine Verknüpfung; sie wird "
             "nicht gelesen und bleibt liegen.\n"
             "Die Konfliktkopie /sync/times (conflicted copy 2004-10-14 120000).csv enthält Zeilen, die keine Einträge "
             "des Protokolls sind; nichts davon wird übernommen, und sie bleibt liegen.\n"
             "Die Liste der hier entfernten Einträge " +
                 MergeMemory::defaultPath() +
                 " kann nicht gelesen werden; damit keiner von ihnen zurückkommt, bleiben die Konfliktkopien "
                 "liegen.");
}

// The first row replaces the log, so the merge happens in the middle of the running day. The
// second only lays the copy down and leaves the merge to the click that ends the day.
void TestSyncCopies::runningDayContinuesWhatACopyBrought_data()
{
    QTest::addColumn<bool>("whileRunning");
    QTest::newRow("merged while the day runs") << true;
    QTest::newRow("merged right before the record") << false;
}

void TestSyncCopies::runningDayContinuesWhatACopyBrought()
{
    QFETCH(bool, whileRunning);
    f.writeFile(QStringLiteral("times.csv"), office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.clock->setTime(QTime(13, 0));
    f.clickComeGo();
    // The laptop's morning of today arrives while the afternoon runs here.
    const QByteArray morning = "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Laptop\n";
    f.writeFile(copyName, office + morning);
    if (whileRunning) {
        replaceLog(office);
        QTRY_VERIFY(!QFile::exists(f.homePath(copyName)));
        // At 14:00 the day holds 5 of its 7:30 hours.
        f.clock->setTime(QTime(14, 0));
        f.tick();
        // 5 of 7.5 hours are 66.7 percent; the bar shows the whole part.
        QCOMPARE(f.child<QProgressBar>("ProgressBar1")->value(), 66);
    }
    f.clock->setTime(QTime(17, 0));
    f.clickComeGo();
    // The afternoon is the day's second stint: 8 hours against 7:30 make +0:30 for the day.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             office + morning + "14.10.2004 (Do);13:00:00;17:00:00;+4:00;Schwer gearbeitet...\n");
    // The morning already carries the day's target: -3:30 and +4:00 make +0:30, and the office
    // record adds another +0:30. Taking the 7:30 off the afternoon as well would write -3:30
    // there.
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+1:00"));
}

// Two kinds of rows vanish from the log when the table overwrites it: the one the user edited and
// the one the table never loaded. Only the first may be remembered as removed, or a record from
// the other computer would be lost for good.
void TestSyncCopies::overwriteRemembersOnlyRowsTheUserRemoved()
{
    f.writeFile(QStringLiteral("times.csv"), laptop + office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    auto* model = table()->TableMain->model();
    QVERIFY(model->setData(model->index(1, 4), QStringLiteral("Neu")));
    // Meanwhile the other computer's record of the 11th comes in with the log.
    const QByteArray synced = "11.10.2004 (Mo);08:00:00;15:30:00;+0:00;synchron\n";
    replaceLog(synced + laptop + office);
    f.boxes->answers = {0};
    QVERIFY(table()->saveToFile());
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), laptop + "13.10.2004 (Mi);08:00:00;16:00:00;+0:30;Neu\n;;;;\n");

    // Only the edited record's old text counts as removed: a copy bringing the synced one back is merged.
    f.writeFile(copyName, synced + laptop + office);
    replaceLog(laptop + "13.10.2004 (Mi);08:00:00;16:00:00;+0:30;Neu\n");
    QTRY_VERIFY(!QFile::exists(f.homePath(copyName)));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             synced + laptop + "13.10.2004 (Mi);08:00:00;16:00:00;+0:30;Neu\n");
}

// The memory has to grow with each save. If the second save replaced what the first one had
// stored, the record of the 11th would come back from the copy.
void TestSyncCopies::separateRemovalsAreAllRemembered()
{
    const QByteArray third = "11.10.2004 (Mo);08:00:00;15:30:00;+0:00;dritter\n";
    f.writeFile(QStringLiteral("times.csv"), third + laptop + office);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    for (int save = 0; save < 2; ++save) {
        table()->TableMain->selectRow(0);
        table()->removeSelectedRow();
        QVERIFY(table()->saveToFile());
        // Opens the table again for the next round, where row 0 is now the record of the 12th. The
        // empty last row saved before does not pile up: the log ends with one, not two.
        f.window->showTable();
    }
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), office + ";;;;\n");
    f.writeFile(copyName, third + laptop + office);
    replaceLog(office);
    QTRY_VERIFY(!QFile::exists(f.homePath(copyName)));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), office);
    QTRY_COMPARE(f.boxes->requests.size(), 1);
    QVERIFY(f.boxes->requests.last().text.contains("Nicht übernommen, weil hier entfernt: 11.10.2004 (Mo)"));
    QVERIFY(f.boxes->requests.last().text.contains("Nicht übernommen, weil hier entfernt: 12.10.2004 (Di)"));
}

void TestSyncCopies::unreadableMemoryIsToldOnce()
{
    // A directory in the place of the memory's file cannot be read as a file, not even by root.
    // The copy must then stay where it is, because a merge could bring back records that were
    // removed here.
    QVERIFY(QDir().mkpath(MergeMemory::defaultPath()));
    f.writeFile(QStringLiteral("times.csv"), office);
    f.writeFile(copyName, laptop + office);
    f.startWith(StempuhrFixture::defaultConfig);
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Konfliktkopie nicht übernommen"});
    QVERIFY(f.boxes->requests.first().text.contains(MergeMemory::defaultPath()));
    // Every later change of the log tries again, silently, until the memory can be read.
    replaceLog(office + "15.10.2004 (Fr);08:00:00;16:00:00;+0:30;x\n");
    QTRY_COMPARE(f.balanceText(), QStringLiteral("+1:00"));
    f.clickComeGo();
    f.clock->setTime(QTime(16, 0));
    f.clickComeGo();
    // Lets a box that is still queued appear before the boxes are counted.
    QCoreApplication::processEvents();
    QCOMPARE(f.boxes->requests.size(), 1);
    QVERIFY(QFile::exists(f.homePath(copyName)));

    QVERIFY(QDir(MergeMemory::defaultPath()).removeRecursively());
    // The content stays the same; the rename alone is what sets off the next try, now that the
    // memory's path is free.
    replaceLog(f.readFile(QStringLiteral("times.csv")));
    QTRY_VERIFY(!QFile::exists(f.homePath(copyName)));
    QTRY_COMPARE(f.boxes->captions().last(), QStringLiteral("Konfliktkopie übernommen"));
}

void TestSyncCopies::failedMergeIsToldOnce()
{
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP("Mounting a small tmpfs is not allowed here; the full-disk case needs root.");
    // The log can be read but not written: the merge fails at every try, the copy stays.
    const QString log = disk.filePath(QStringLiteral("times.csv"));
    QVERIFY(writeBytes(log, office));
    QVERIFY(writeBytes(disk.filePath(copyName), laptop + office));
    // The order matters: both files need room, so the disk is filled only after they are written.
    QVERIFY(disk.leaveFree(0));
    // The config points to a log outside the home folder, and the copy lies beside that log, so
    // copies have to be looked for in the log's own folder.
    f.startWith(QByteArray(StempuhrFixture::defaultConfig).replace("times.csv", log.toLocal8Bit()));
    QTRY_COMPARE(f.boxes->captions(), QStringList{"Konfliktkopie nicht übernommen"});
    QVERIFY(f.boxes->requests.first().text.contains("konnte nicht zusammengeführt werden"));
    auto* keeper = f.window->findChild<ConflictKeeper*>();
    QVERIFY(keeper);
    keeper->merge();
    keeper->merge();
    QCoreApplication::processEvents();
    QCOMPARE(f.boxes->requests.size(), 1);
    // A failed merge must leave both files whole, with no shortened log and no copy moved away.
    QCOMPARE(readBytes(log), office);
    QCOMPARE(readBytes(disk.filePath(copyName)), laptop + office);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated code has to be included
// below.
QTEST_MAIN(TestSyncCopies)
#include "tst_synccopies.moc"
