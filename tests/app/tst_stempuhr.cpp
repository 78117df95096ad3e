/*
 * Checks the window's everyday behaviour from the outside: first start, layout, ticking,
 * recording, automatic stop, resuming and the ways to exit. Each test gets a fresh fixture with a
 * settable clock, recorded message boxes and a counter in place of really quitting. A test
 * prepares files and queued answers, starts the window, moves the clock and then clicks or ticks,
 * because the display and the automatic stop follow only when the window looks at the clock.
 * Results are read from the widgets, the boxes, times.csv and .stempuhr.conf.
 */
#include "SmallDisk.h"
#include "StempuhrFixture.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>

namespace {
// The status label's background: red until the target is reached, green from then on.
const QColor red(255, 0, 0);
const QColor green(0, 224, 56);
const QByteArray defaultConfig = StempuhrFixture::defaultConfig;

// The flags are digits: the first is 1 for starting the day automatically, and the rest is the
// exit mode. "02" means no automatic start and ask on exit.
QByteArray configWith(const QByteArray& state, const QByteArray& comeTime, const QByteArray& flags)
{
    return StempuhrFixture::configWith(state, comeTime, flags);
}
} // namespace

class TestStempuhr : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so a row never sees the files
    // or boxes of the one before.
    void init();
    void cleanup();

    void firstStartCreatesDefaultFile();
    void windowHasItsMenusAndWidgets();
    void tickAroundTarget_data();
    void tickAroundTarget();
    void stoppedTickPromptsForCome();
    void comeAndGoRecordTheDay();
    void autoStop_data();
    void autoStop();
    void lateLookStopsAtTheLimit_data();
    void lateLookStopsAtTheLimit();
    void nightShiftIsMeasuredAcrossMidnight();
    void resumeOnlyForExactRunning_data();
    void resumeOnlyForExactRunning();
    void autoStartWritesRunning();
    void exitModes_data();
    void exitModes();
    void closeButtonRunsExit();
    void autoStopDuringExitQuestionRecordsOnce();
    void unwritableConfigIsReported();
    void unwritableLogIsReported();
    void unreadableConfigIsNeverOverwritten();
    void dayWhoseStartWasNotStoredIsRecordedAtExit_data();
    void dayWhoseStartWasNotStoredIsRecordedAtExit();
    void aboutBox();

private:
    StempuhrFixture f;
};

void TestStempuhr::init()
{
    f.setUp();
}

void TestStempuhr::cleanup()
{
    f.tearDown();
}

// With no configuration the start writes the default one and says so once. The second start finds
// the file, so the number of boxes must stay at 1.
void TestStempuhr::firstStartCreatesDefaultFile()
{
    f.start();
    QCOMPARE(f.boxes->requests.size(), 1);
    const MessageBox::Request notice = f.boxes->requests.first();
    QCOMPARE(notice.caption, QStringLiteral("stempuhr.conf - nicht gefunden! "));
    QCOMPARE(notice.text, "Config-File nicht gefunden - es wird eins angelegt.\n" + f.homePath(".stempuhr.conf"));
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), defaultConfig);
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("Willkommen!"));
    QCOMPARE(f.child<QLineEdit>("LineEdit1")->text(), QStringLiteral("08:00:00"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Stempuhr 0.7"));

    // The old window is destroyed before the next start, as it would be between two runs of the
    // program.
    f.window.reset();
    f.start();
    QCOMPARE(f.boxes->requests.size(), 1);
}

// Fixes the names, texts, shortcuts and grid cells of the window. Other tests look widgets up by
// these object names, so a renamed widget breaks them as well.
void TestStempuhr::windowHasItsMenusAndWidgets()
{
    f.startWith(defaultConfig);
    QCOMPARE(f.window->objectName(), QStringLiteral("Stempuhr"));
    QCOMPARE(f.window->size(), QSize(310, 130));

    auto* bar = f.child<QMenuBar>("My menu bar");
    QStringList menus;
    QStringList entries;
    for (QAction* menuAction : bar->actions()) {
        menus << menuAction->text();
        for (QAction* action : menuAction->menu()->actions()) {
            // One entry is text, icon text, shortcut and whether there is an icon, joined by bars.
            // A missing shortcut leaves an empty part, as in "Monatsübersicht||-".
            entries << action->text() + QLatin1Char('|') + action->iconText() + QLatin1Char('|') +
                           action->shortcut().toString() + QLatin1Char('|') +
                           (action->icon().isNull() ? QStringLiteral("-") : QStringLiteral("icon"));
        }
    }
    QCOMPARE(menus, QStringList({"&Programm", "&Mini-Mode", "P&rotokoll", "&?"}));
    QCOMPARE(entries, QStringList({"Ein&stellungen...|Einstellungen|Ctrl+S|icon", "B&eenden|Beenden|Ctrl+Q|icon",
                                   "A&n|Minimize|Ctrl+M|icon", "&Tabellarisch|ShowStats|Ctrl+T|icon",
                                   "&Monatsübersicht...|Monatsübersicht||-", "&Jahresübersicht...|Jahresübersicht||-",
                                   "&Abwesenheit eintragen...|Abwesenheit|Ctrl+B|-", "&Über...|About|Ctrl+A|-"}));

    auto* grid = qobject_cast<QGridLayout*>(f.window->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 6);
    // Each cell is row, column, row span, column span, in the order getItemPosition() delivers
    // them.
    const QList<QPair<const char*, QList<int>>> cells = {{"LineEdit2", {1, 1, 1, 1}},   {"TextLabel2", {1, 0, 1, 1}},
                                                         {"PushButton1", {1, 2, 1, 1}}, {"LineEdit1", {1, 3, 1, 1}},
                                                         {"TextLabel1", {3, 0, 1, 4}},  {"ProgressBar1", {2, 0, 1, 4}}};
    for (const auto& cell : cells) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(f.child<QWidget>(cell.first)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), cell.second);
    }
    QCOMPARE(f.child<QLabel>("TextLabel2")->text(), QStringLiteral("Std./Tag:"));
    QVERIFY(f.child<QLineEdit>("LineEdit1")->isReadOnly());
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->maximum(), 100);
}

// Overtime is cut to whole minutes towards zero. After 1 s the balance is -7:29:59 and shows
// -7:29; just before and just after the target it shows -0:00 and +0:00.
void TestStempuhr::tickAroundTarget_data()
{
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("percent");
    QTest::newRow("1 s") << 1 << "-7:29 [seit 08:00:00]" << red << "Stempuhr" << 0;
    QTest::newRow("61 s") << 61 << "-7:28 [seit 08:00:00]" << red << "Stempuhr" << 0;
    // 26999 of 27000 seconds is 99.99 percent and shows as 99, so a full bar means that the target
    // is really reached.
    QTest::newRow("449:59") << 449 * 60 + 59 << "-0:00 [seit 08:00:00]" << red << "Stempuhr" << 99;
    QTest::newRow("450:00") << 450 * 60 << "-0:00 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    QTest::newRow("450:59") << 450 * 60 + 59 << "+0:00 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    QTest::newRow("451:00") << 451 * 60 << "+0:01 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    // 540 of 450 minutes would be 120 percent; the bar is held at its maximum.
    QTest::newRow("9 hours: bar stays full")
        << 540 * 60 << "+1:30 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
}

void TestStempuhr::tickAroundTarget()
{
    QFETCH(int, elapsedSeconds);
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(int, percent);
    f.startWith(defaultConfig);
    f.clickComeGo();
    f.clock->advanceSeconds(elapsedSeconds);
    f.tick();
    auto* label = f.child<QLabel>("TextLabel1");
    QCOMPARE(label->text(), status);
    QCOMPARE(label->palette().color(QPalette::Window), colour);
    QCOMPARE(f.window->windowTitle(), caption);
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->value(), percent);
    // While a day runs, each tick also refreshes the time field to the current time.
    QCOMPARE(f.child<QLineEdit>("LineEdit1")->text(), f.clock->currentTime().toString(QStringLiteral("HH:mm:ss")));
}

// Without a running day a tick only changes the prompt. The time field keeps 08:00:00 although the
// clock is five seconds further on.
void TestStempuhr::stoppedTickPromptsForCome()
{
    f.startWith(defaultConfig);
    f.clock->advanceSeconds(5);
    f.tick();
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("Drücke \"Kommt\" um die Zeit zu starten!"));
    QCOMPARE(f.child<QLineEdit>("LineEdit1")->text(), QStringLiteral("08:00:00"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Stempuhr 0.7"));
}

// Follows one day through its configuration: come writes running and the come time, go appends the
// record and writes closed. 8:45:10 worked less 7:30 is logged as +1:15.
void TestStempuhr::comeAndGoRecordTheDay()
{
    f.startWith(defaultConfig);
    auto* hours = f.child<QLineEdit>("LineEdit2");
    auto* button = f.child<QPushButton>("PushButton1");

    f.clickComeGo();
    QCOMPARE(f.configLines().mid(0, 3), QList<QByteArray>({"7.5", "running", "08:00:00"}));
    QCOMPARE(button->text(), QStringLiteral("Geht"));
    // The target can't be edited while a day is running; go releases the field.
    QVERIFY(!hours->isEnabled());

    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n"));
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
    QCOMPARE(button->text(), QStringLiteral("Kommt"));
    QVERIFY(hours->isEnabled());

    // No tick replaces the last day's display with the prompt until the next come.
    QVERIFY(!f.child<QTimer>("my Timer")->isActive());

    // A new target typed after go is stored only with the next come.
    hours->setText(QStringLiteral("8"));
    QCOMPARE(f.configLines().at(0), QByteArray("7.5"));
    f.clock->setTime(QTime(17, 0));
    f.clickComeGo();
    QCOMPARE(f.configLines().mid(0, 3), QList<QByteArray>({"8", "running", "17:00:00"}));
    QVERIFY(f.boxes->requests.isEmpty());
}

// The day stops when its whole minutes exceed the limit, not when they reach it. With ten hours,
// 600:59 is still 600 minutes and runs on, while 601:00 stops.
void TestStempuhr::autoStop_data()
{
    QTest::addColumn<QByteArray>("autoStopHours");
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<bool>("stops");
    QTest::newRow("600:59 default") << QByteArray("10.0") << 600 * 60 + 59 << false;
    QTest::newRow("601:00 default") << QByteArray("10.0") << 601 * 60 << true;
    // 456 minutes stops only if the limit comes out as 455. A limit rounded to 456 would let the
    // day run on for another minute.
    QTest::newRow("7.6 gives 455") << QByteArray("7.6") << 456 * 60 << true;
    // Unreadable text gives a limit of zero, so the first whole minute already exceeds it and the
    // day stops at 60 s but not at 59 s.
    QTest::newRow("not a number: after a minute") << QByteArray("x") << 60 << true;
    QTest::newRow("not a number: within a minute") << QByteArray("x") << 59 << false;
    // Limits that are far too large or negative fall back to the default ten hours, as the 600:59
    // and 601:00 boundary shows.
    QTest::newRow("absurd limit: the default's 600:59") << QByteArray("1e30") << 600 * 60 + 59 << false;
    QTest::newRow("absurd limit: the default's 601:00") << QByteArray("1e30") << 601 * 60 << true;
    QTest::newRow("negative limit: the default's 601:00") << QByteArray("-5") << 601 * 60 << true;
    // "10,0" must be read as ten hours. Treated as unreadable it would stop the day after a
    // minute, as "x" does.
    QTest::newRow("decimal comma: not after a minute") << QByteArray("10,0") << 60 << false;
    QTest::newRow("decimal comma: 601:00") << QByteArray("10,0") << 601 * 60 << true;
    QTest::newRow("7,6 gives 455 as 7.6 does") << QByteArray("7,6") << 456 * 60 << true;
}

void TestStempuhr::autoStop()
{
    QFETCH(QByteArray, autoStopHours);
    QFETCH(int, elapsedSeconds);
    QFETCH(bool, stops);
    f.startWith("7.5\nclosed\n08:00:00\n" + autoStopHours + "\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    // A limit outside its range is told at the start; here only the stop counts.
    f.boxes->requests.clear();
    f.clickComeGo();
    f.clock->advanceSeconds(elapsedSeconds);
    QByteArray logWhenNoticeShown;
    // Looks at the log at the moment the box appears. The record must be on disk before the user
    // is told that the day was saved.
    f.boxes->onShow = [&](const MessageBox::Request&) { logWhenNoticeShown = f.readFile(QStringLiteral("times.csv")); };
    f.tick();
    const QString goTime = f.clock->currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (!stops) {
        QVERIFY(f.boxes->requests.isEmpty());
        QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
        return;
    }
    // The exact list also rules out a further box, for instance one about failing to write.
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(f.boxes->requests.first().text,
             QStringLiteral("Auf Grund der Zeitüberschreitung wurde der Tag gespeichert."));
    QVERIFY(logWhenNoticeShown.startsWith("14.10.2004 (Do);08:00:00;" + goTime.toLatin1() + ";"));
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
}

// Both rows must log the same day, 08:00 to 18:01, however late the window looks. The notice adds
// dates only if the look falls on another day than the stop.
void TestStempuhr::lateLookStopsAtTheLimit_data()
{
    QTest::addColumn<bool>("frozen");
    QTest::addColumn<QDateTime>("look");
    QTest::addColumn<QString>("notice");
    // A program stopped (SIGSTOP) sees its time pass awake; a wall clock set ahead moves only the wall clock.
    QTest::newRow("frozen 15 hours") << true << QDateTime(QDate(2004, 10, 14), QTime(23, 0))
                                     << "Eingetragen bis 18:01:00, als die Höchstzeit überschritten war; gestoppt um "
                                        "23:00:00.";
    QTest::newRow("clock set two days ahead")
        << false << QDateTime(QDate(2004, 10, 16), QTime(18, 0))
        << "Eingetragen bis 14.10.2004 18:01:00, als die Höchstzeit überschritten war; gestoppt um 16.10.2004 "
           "18:00:00.";
}

void TestStempuhr::lateLookStopsAtTheLimit()
{
    QFETCH(bool, frozen);
    QFETCH(QDateTime, look);
    QFETCH(QString, notice);
    f.startWith(defaultConfig);
    f.clickComeGo();
    // The tick at 08:10 gives the window an ordinary look at the running day before the time
    // jumps.
    f.clock->advanceSeconds(10 * 60);
    f.tick();
    if (frozen)
        f.clock->advanceSeconds(f.clock->currentDateTime().secsTo(look));
    else
        f.clock->set(look);
    f.tick();
    // The record holds the limit's day, not the moment of the late look.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             QByteArray("14.10.2004 (Do);08:00:00;18:01:00;+2:31;Schwer gearbeitet...\n"));
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(f.boxes->requests.first().text, "Auf Grund der Zeitüberschreitung wurde der Tag gespeichert.\n" + notice);
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
}

// The come time has no date in the configuration, so 23:00 to 00:30 must not come out negative:
// 1:30 worked is -6:00 and 90 of 450 minutes, 20 percent.
void TestStempuhr::nightShiftIsMeasuredAcrossMidnight()
{
    f.startWith(defaultConfig);
    f.clock->set(QDateTime(QDate(2004, 10, 14), QTime(23, 0)));
    f.clickComeGo();
    f.clock->set(QDateTime(QDate(2004, 10, 15), QTime(0, 30)));
    f.tick();
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-6:00 [seit 23:00:00]"));
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->value(), 20);

    // 09:01 is 601 minutes after 23:00, the first whole minute above the limit. The record is
    // dated by the go, the 15th.
    f.clock->set(QDateTime(QDate(2004, 10, 15), QTime(9, 1)));
    f.tick();
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             QByteArray("15.10.2004 (Fr);23:00:00;09:01:00;+2:31;Schwer gearbeitet...\n"));
}

// The state is compared exactly, without regard for near matches: a capital letter or a trailing
// space counts as not running.
void TestStempuhr::resumeOnlyForExactRunning_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("running") << QByteArray("running") << QByteArray("01") << true;
    // A day already running wins over automatic start. Starting anew would replace the come time
    // 07:00:00, which the unchanged configuration rules out.
    QTest::newRow("running with auto-start resumes") << QByteArray("running") << QByteArray("11") << true;
    QTest::newRow("Running") << QByteArray("Running") << QByteArray("01") << false;
    QTest::newRow("trailing space") << QByteArray("running ") << QByteArray("01") << false;
}

void TestStempuhr::resumeOnlyForExactRunning()
{
    QFETCH(QByteArray, state);
    QFETCH(QByteArray, flags);
    QFETCH(bool, resumes);
    const QByteArray config = configWith(state, "07:00:00", flags);
    f.writeFile(QStringLiteral(".stempuhr.conf"), config);
    f.clock->setTime(QTime(12, 0));
    // Starts as true, so the check below fails if the notice was never shown and the handler never
    // ran.
    bool windowVisibleDuringNotice = true;
    f.boxes->onShow = [&](const MessageBox::Request& r) { windowVisibleDuringNotice = r.parent->isVisible(); };
    f.start();
    // Starting must not rewrite the file, whether it resumes the day or leaves an unknown state
    // alone.
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), config);
    if (!resumes) {
        QVERIFY(f.boxes->requests.isEmpty());
        QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
        return;
    }
    QCOMPARE(f.boxes->captions(), QStringList({"Stempuhr wurde unterbrochen"}));
    QCOMPARE(f.boxes->requests.first().text, QStringLiteral("Die Zeitmessung wird fortgesetzt"));
    // The resume notice comes up before the window is shown.
    QVERIFY(!windowVisibleDuringNotice);
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    QVERIFY(!f.child<QLineEdit>("LineEdit2")->isEnabled());
    f.tick();
    // From 07:00 to 12:00 is 5:00 worked, so the time the program was not running counts too.
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-2:30 [seit 07:00:00]"));
}

// The come time is the moment of the start, 09:15:30; the 07:00:00 of the closed day is
// overwritten.
void TestStempuhr::autoStartWritesRunning()
{
    f.writeFile(QStringLiteral(".stempuhr.conf"), configWith("closed", "07:00:00", "11"));
    f.clock->setTime(QTime(9, 15, 30));
    f.start();
    QCOMPARE(f.configLines().mid(0, 3), QList<QByteArray>({"7.5", "running", "09:15:30"}));
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    QVERIFY(f.boxes->requests.isEmpty());
}

// Mode 0 records a running day and quits, mode 1 quits and leaves it running, mode 2 asks first. A
// stopped day has nothing to record, so it quits without a question in the modes tried here.
void TestStempuhr::exitModes_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("records");
    // Below zero stands for no queued answer; rows that expect a question name the index of the
    // button instead.
    const int none = -1;
    QTest::newRow("mode 0 running") << QByteArray("00") << true << none << false << true << true;
    QTest::newRow("mode 0 stopped") << QByteArray("00") << false << none << false << true << false;
    // A single flag digit leaves no exit mode, and that must count as 0.
    QTest::newRow("no exit digit is mode 0") << QByteArray("0") << true << none << false << true << true;
    QTest::newRow("mode 1 running") << QByteArray("01") << true << none << false << true << false;
    // The digits after the first are "12", but the day behaves as in mode 1: it is left running.
    QTest::newRow("mode 12 acts as 1") << QByteArray("012") << true << none << false << true << false;
    QTest::newRow("mode 2 stopped") << QByteArray("02") << false << none << false << true << false;
    QTest::newRow("mode 2 Ja") << QByteArray("02") << true << 0 << true << true << true;
    QTest::newRow("mode 2 Nein") << QByteArray("02") << true << 1 << true << true << false;
    // Button 2 cancels: the program neither quits nor records, and the day goes on.
    QTest::newRow("mode 2 Escape") << QByteArray("02") << true << 2 << true << false << false;
}

void TestStempuhr::exitModes()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, quits);
    QFETCH(bool, records);
    f.startWith(configWith("closed", "08:00:00", flags));
    f.window->show();
    if (running)
        f.clickComeGo();
    f.clock->advanceSeconds(3600);
    if (answer >= 0)
        f.boxes->answers << answer;

    f.window->exitProgram();

    QCOMPARE(f.boxes->requests.size(), asks ? 1 : 0);
    if (asks) {
        const MessageBox::Request question = f.boxes->requests.first();
        QCOMPARE(question.caption, QStringLiteral("Stempuhr beendet sich"));
        QCOMPARE(question.text, QStringLiteral("Soll die Zeit angehalten und der Tag gespeichert werden?\n"));
        QCOMPARE(question.buttons, QStringList({"&Ja", "&Nein, Zeit weiterlaufen lassen", "&Abbrechen"}));
        QCOMPARE(question.defaultButton, 0);
        QCOMPARE(question.escapeButton, 2);
    }
    QCOMPARE(f.window->quits, quits ? 1 : 0);
    QCOMPARE(QFile::exists(f.homePath(QStringLiteral("times.csv"))), records);
    if (records)
        QCOMPARE(f.readFile(QStringLiteral("times.csv")).split(';').at(2), QByteArray("09:00:00"));
    // The configuration says running only if a day was started and not recorded, so the next start
    // can resume it.
    QCOMPARE(f.configLines().at(1), QByteArray(running && !records ? "running" : "closed"));
    // exitProgram() asks to quit but doesn't hide the window itself.
    QVERIFY(f.window->isVisible());
}

// Closing the window takes the same path as the exit action. A cancelled question must refuse the
// close, so close() returns false and the day runs on.
void TestStempuhr::closeButtonRunsExit()
{
    f.startWith(configWith("closed", "08:00:00", "02"));
    f.window->show();
    f.clickComeGo();
    f.boxes->answers << 2;
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.boxes->captions(), QStringList({"Stempuhr beendet sich"}));
    QCOMPARE(f.window->quits, 0);
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));

    // The action is found by its shortcut among the window's own actions, so this also shows that
    // Ctrl+Q is registered with the window and not just in the menu.
    QAction* exitAction = nullptr;
    for (QAction* action : f.window->actions())
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Q")))
            exitAction = action;
    QVERIFY(exitAction);
    // Button 1 quits and lets the time run on.
    f.boxes->answers << 1;
    exitAction->trigger();
    QCOMPARE(f.window->quits, 1);
}

// The timer can fire while the exit question is open. The automatic stop then records the day, and
// the answer "Ja" afterwards must not record it a second time.
void TestStempuhr::autoStopDuringExitQuestionRecordsOnce()
{
    f.startWith(configWith("closed", "08:00:00", "02"));
    f.clickComeGo();
    f.boxes->answers << 0;
    f.boxes->onShow = [&](const MessageBox::Request& request) {
        // The automatic stop shows a box of its own from within this handler. Without the check
        // that box would advance the clock and tick again.
        if (request.caption != QStringLiteral("Stempuhr beendet sich"))
            return;
        f.clock->advanceSeconds(601 * 60);
        f.tick();
    };
    f.window->exitProgram();
    QCOMPARE(f.window->quits, 1);
    // Each record ends with a line end, so one line end means one record.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")).count('\n'), 1);
}

void TestStempuhr::unwritableConfigIsReported()
{
    f.startWith(defaultConfig);
    const QString path = f.homePath(QStringLiteral(".stempuhr.conf"));
    // A directory in the file's place makes opening it for writing fail even for root, whom file
    // permissions wouldn't stop.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!f.window->updateConfig(1));
    QCOMPARE(f.boxes->captions(), QStringList({"stempuhr.conf - nicht gefunden! " + path}));
    QCOMPARE(f.boxes->requests.first().text, QStringLiteral("Config-File nicht gefunden! Big problem!"));
}

// The log's directory doesn't exist. The box must carry the complete record, so the user can still
// enter it by hand, and the day counts as closed all the same.
void TestStempuhr::unwritableLogIsReported()
{
    f.startWith("7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\nmissing/times.csv\n;\n01\n0\n");
    f.clickComeGo();
    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    QCOMPARE(f.boxes->requests.size(), 1);
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("missing/times.csv")));
    QVERIFY(f.boxes->requests.first().text.contains(
        QStringLiteral("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...")));
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
}

// A configuration that exists but can't be read is not the same as a missing one: the window works
// with defaults and must not put a new file in its place.
void TestStempuhr::unreadableConfigIsNeverOverwritten()
{
    const QString path = f.homePath(QStringLiteral(".stempuhr.conf"));
    QVERIFY(QDir().mkdir(path));
    f.start();
    QCOMPARE(f.boxes->requests.size(), 1);
    QVERIFY(f.boxes->requests.first().text.contains(path));
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
    f.clickComeGo();
    QVERIFY(!f.window->updateConfig(1));
    // The failure was told at the start; neither the come click nor the refused update repeats it.
    QCOMPARE(f.boxes->requests.size(), 1);
    QVERIFY(QFileInfo(path).isDir());
}

void TestStempuhr::dayWhoseStartWasNotStoredIsRecordedAtExit_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("atSessionEnd");
    QTest::newRow("unreadable configuration") << false << false;
    QTest::newRow("configuration on a full disk") << true << false;
    // Logout or a signal: nobody can read a box, but the day must not vanish either.
    QTest::newRow("unreadable configuration, session end") << false << true;
}

// If the come was never stored, quitting with the day running would lose it. The exit must
// therefore record it even in mode 1, after a question or, at the session's end, without one.
void TestStempuhr::dayWhoseStartWasNotStoredIsRecordedAtExit()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, atSessionEnd);
    const QString path = f.homePath(QStringLiteral(".stempuhr.conf"));
    SmallDisk disk;
    QByteArray before;
    if (fullDisk) {
        if (!disk.mounted())
            QSKIP("Mounting a small tmpfs is not allowed here; the full-disk case needs root.");
        // Exit mode 1: quitting would leave the day running, stored nowhere.
        before = configWith("closed", "07:00:00", "01");
        QFile file(disk.filePath(QStringLiteral("conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
        file.close();
        // The home directory holds just a link to the file on the small disk, so only the
        // configuration runs out of space while times.csv can still be written.
        QVERIFY(QFile::link(file.fileName(), path));
        QVERIFY(disk.leaveFree(0));
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    f.start();
    // Drops what the start reported, so the count below covers the come click alone.
    f.boxes->requests.clear();
    f.clickComeGo();
    // The full disk shows only when come is written. The unreadable file was already reported at
    // the start and stays silent now.
    QCOMPARE(f.boxes->requests.size(), fullDisk ? 1 : 0);
    f.clock->advanceSeconds(3600);

    if (atSessionEnd)
        f.window->endSession();
    else
        f.window->exitProgram();

    QCOMPARE(f.window->quits, 1);
    QCOMPARE(f.boxes->captions().contains(QStringLiteral("Stempuhr beendet sich")), !atSessionEnd);
    const QList<QByteArray> record = f.readFile(QStringLiteral("times.csv")).split(';');
    QCOMPARE(record.mid(1, 2), QList<QByteArray>({"08:00:00", "09:00:00"}));
    // The failed writes must leave the old content whole, not a truncated or empty file.
    if (fullDisk)
        QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), before);
}

// The box has no buttons listed in its request, which sets it apart from a question such as the
// one at exit.
void TestStempuhr::aboutBox()
{
    f.startWith(defaultConfig);
    f.window->showAbout();
    QCOMPARE(f.boxes->captions(), QStringList({"Über Stempuhr"}));
    QCOMPARE(f.boxes->requests.first().text, QStringLiteral("Stempuhr 0.7"));
    QVERIFY(f.boxes->requests.first().buttons.isEmpty());

    // Ctrl+A in the hours field opens the box too instead of selecting the text.
    f.window->show();
    // Shortcuts reach only an active window, so the key press has to wait until the window has
    // become active.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* hours = f.child<QLineEdit>("LineEdit2");
    hours->setFocus();
    // Clears any selection first, so that selected text at the end could only come from the key
    // press.
    hours->deselect();
    QTest::keyClick(hours, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.boxes->captions(), QStringList({"Über Stempuhr", "Über Stempuhr"}));
    QVERIFY(!hours->hasSelectedText());
}

QTEST_MAIN(TestStempuhr)
#include "tst_stempuhr.moc"
