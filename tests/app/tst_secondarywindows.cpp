/*
 * Drives the main window and the windows it opens inside the test process, with a clock the test
 * moves and a recorder in place of message boxes. A test starts the window with a configuration,
 * acts through the widgets or the window's own methods, and reads the result back from labels,
 * windows, the configuration and the log. startWith() has to come first, because the finders
 * search below f.window. Time passes only when the test moves the clock, and a tick() then lets
 * the window notice it.
 */
#include "MiniButton.h"
#include "MonthWindow.h"
#include "YearWindow.h"
#include "Settings.h"
#include "StatTable.h"
#include "StempuhrFixture.h"
#include "TimesheetName.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QtPlugin>

// The month view linked in, so that its boxes reach the recorder and its class is the one seen here.
Q_IMPORT_PLUGIN(MonthViewModule)

// How the main window works with the settings dialog, the mini window and the log table.
class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    // Both also run around each data row, so a row begins with a fresh fixture.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void settingsShowStoredValues();
    void settingsOkRewritesConfig_data();
    void settingsOkRewritesConfig();
    void settingsKeepAutoStartAndTakeAutoStop();
    void settingsOkMovesRunningDay();
    void settingsCancelTouchesNothing();
    void emptySeparatorIsRefused_data();
    void emptySeparatorIsRefused();
    void miniModeAndBack_data();
    void miniModeAndBack();
    void miniColourFollowsTarget();
    void miniCornerFromConfig_data();
    void miniCornerFromConfig();
    void tableShowsLogOrTellsItIsMissing();
    void monthViewShowsLogOrTellsItIsMissing();
    void yearViewOpensTheMonthOfADay();
    void timesheetNameIsKeptInTheSettingsStore();

private:
    // These three look a window up by its object name on each call, so they hold no pointer from
    // an earlier test. findChild() gives null when nothing bears the name.
    Settings* settings() const { return f.window->findChild<Settings*>(QStringLiteral("mySettings")); }
    MiniButton* mini() const { return f.window->findChild<MiniButton*>(QStringLiteral("mini")); }
    StatTable* table() const { return f.window->findChild<StatTable*>(QStringLiteral("table")); }

    StempuhrFixture f;
};

void TestSecondaryWindows::settingsShowStoredValues()
{
    f.startWith(StempuhrFixture::defaultConfig);
    // Typed into the main window but not yet taken over by "Kommt".
    f.child<QLineEdit>("LineEdit2")->setText(QStringLiteral("9"));
    f.window->openSettings();
    Settings* dialog = settings();
    QVERIFY(dialog->isVisible());
    QCOMPARE(QStringList({dialog->LineEdit1->text(), dialog->LineEdit2->text(), dialog->LineEdit3->text(),
                          dialog->LineEdit16->text(), dialog->LineEdit17->text(), dialog->LineEdit52->text()}),
             QStringList({"7.5", "08:00:00", "Schwer gearbeitet...", ";", "times.csv", "10.0"}));
    QVERIFY(!dialog->CheckBox1->isChecked());
    QVERIFY(dialog->RadioButton14->isChecked());

    // OK with nothing changed must leave the configuration the same byte for byte. It also puts
    // the stored 7.5 back into the main window, over the 9 that was typed there.
    dialog->PushButton1->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), StempuhrFixture::defaultConfig);
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
}

void TestSecondaryWindows::settingsOkRewritesConfig_data()
{
    QTest::addColumn<QByteArray>("storedFlags");
    QTest::addColumn<bool>("autoStart");
    // The number in the radio button's name, 13 to 15, or 0 to leave the buttons as the stored
    // flags set them.
    QTest::addColumn<int>("radio");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("state");
    // The first flag is the auto start, the second the chosen button counted from 13. Checking the
    // box and RadioButton15 therefore gives 1 and 15 - 13 = 2, written as 12.
    QTest::newRow("auto start and ask") << QByteArray("01") << true << 15 << false << QByteArray("12")
                                        << QByteArray("closed");
    // The stored 5 fits none of the three buttons. With no button checked, OK writes the auto
    // start digit alone.
    QTest::newRow("05 leaves no radio checked")
        << QByteArray("05") << false << 0 << false << QByteArray("0") << QByteArray("closed");
    QTest::newRow("running day stays running")
        << QByteArray("01") << false << 13 << true << QByteArray("00") << QByteArray("running");
}

void TestSecondaryWindows::settingsOkRewritesConfig()
{
    QFETCH(QByteArray, storedFlags);
    QFETCH(bool, autoStart);
    QFETCH(int, radio);
    QFETCH(bool, running);
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, state);
    f.startWith(StempuhrFixture::configWith("closed", "08:00:00", storedFlags));
    // Begins the day before the dialog opens, so that OK has a running state to preserve.
    if (running)
        f.clickComeGo();
    f.window->openSettings();
    Settings* dialog = settings();
    const QList<QRadioButton*> radios = {dialog->RadioButton13, dialog->RadioButton14, dialog->RadioButton15};
    if (radio == 0)
        for (QRadioButton* button : radios)
            QVERIFY(!button->isChecked());
    dialog->CheckBox1->setChecked(autoStart);
    // The list begins with RadioButton13, so 15 picks index 2.
    if (radio != 0)
        radios.at(radio - 13)->setChecked(true);
    dialog->PushButton1->click();
    // Counted from 0, the lines are target hours, state, arrival, limit, remark, log file,
    // separator, flags and corner.
    const QList<QByteArray> lines = f.configLines();
    QCOMPARE(lines.at(7), flags);
    QCOMPARE(lines.at(1), state);
}

// There is no click on the button here: the first flag of 11 has the day begin by itself, and the
// second selects the automatic stop. The stop at the end thus shows that both are in force after
// OK.
void TestSecondaryWindows::settingsKeepAutoStartAndTakeAutoStop()
{
    f.startWith(StempuhrFixture::configWith("closed", "08:00:00", "11"));
    f.window->openSettings();
    Settings* dialog = settings();
    QVERIFY(dialog->CheckBox1->isChecked());
    QVERIFY(dialog->RadioButton14->isChecked());
    // Typed with a comma, the limit is stored as typed and still counts as nine and a half hours.
    dialog->LineEdit52->setText(QStringLiteral("9,5"));
    dialog->PushButton1->click();
    QCOMPARE(f.configLines().at(7), QByteArray("11"));
    QCOMPARE(f.configLines().at(3), QByteArray("9,5"));

    // The typed limit applies at once: 570 minutes, not 600 and not 0.
    f.clock->advanceSeconds(570 * 60 + 59);
    f.tick();
    QVERIFY(f.boxes->requests.isEmpty());
    // This second completes minute 571. Whole minutes are compared and the limit has to be
    // exceeded, so 570 minutes and 59 seconds did not stop the day.
    f.clock->advanceSeconds(1);
    f.tick();
    QCOMPARE(f.boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
}

void TestSecondaryWindows::settingsOkMovesRunningDay()
{
    f.startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    // Four hours present are 240 minutes, less the target of 450 gives -210, shown as -3:30.
    f.clock->setTime(QTime(12, 0));
    f.tick();
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-3:30 [seit 08:00:00]"));

    f.window->openSettings();
    settings()->LineEdit2->setText(QStringLiteral("07:00:00"));
    settings()->LineEdit1->setText(QStringLiteral("8"));
    settings()->PushButton1->click();
    f.tick();
    // Counted from 07:00 the day has 5 hours at noon, and less the new target of 8 that leaves
    // -3:00. Had only one of the two values been taken over, the balance would differ.
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-3:00 [seit 07:00:00]"));
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), QStringLiteral("8"));
    // The target field stays locked while the day runs, although the dialog has just changed its
    // text.
    QVERIFY(!f.child<QLineEdit>("LineEdit2")->isEnabled());
    QCOMPARE(f.configLines().mid(0, 3), QList<QByteArray>({"8", "running", "07:00:00"}));
    // The stored arrival moment moves with it, on the same date.
    QVERIFY(f.readFile(QStringLiteral(".local/state/stempuhr/day.state")).startsWith("arrival=2004-10-14T07:00:00"));
}

void TestSecondaryWindows::settingsCancelTouchesNothing()
{
    f.startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    // Read after the click, since beginning the day writes the running state into this file.
    const QByteArray before = f.readFile(QStringLiteral(".stempuhr.conf"));
    f.window->openSettings();
    settings()->LineEdit1->setText(QStringLiteral("3"));
    settings()->LineEdit2->setText(QStringLiteral("06:00:00"));
    settings()->PushButton2->click();
    QVERIFY(!settings()->isVisible());
    f.clock->setTime(QTime(9, 0));
    f.tick();
    // One hour less 7.5 is -6:30. Had the cancelled values been used, 3 hours since 06:00 less a
    // target of 3 would show a balance of zero.
    QCOMPARE(f.child<QLabel>("TextLabel1")->text(), QStringLiteral("-6:30 [seit 08:00:00]"));
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), before);

    // Opening again fills the fields from the stored values, so the discarded 3 does not come
    // back.
    f.window->openSettings();
    QCOMPARE(settings()->LineEdit1->text(), QStringLiteral("7.5"));
}

void TestSecondaryWindows::emptySeparatorIsRefused_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << QString() << "nicht leer";
    QTest::newRow("double quote") << "\";"
                                  << "kein Anführungszeichen";
}

// Only the separator is refused. The box names the semicolon and the problem, the field and the
// configuration keep the semicolon, and the remark changed in the same dialog is stored all the
// same.
void TestSecondaryWindows::emptySeparatorIsRefused()
{
    QFETCH(QString, separator);
    QFETCH(QString, problem);
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->openSettings();
    settings()->LineEdit16->setText(separator);
    settings()->LineEdit3->setText(QStringLiteral("Neu"));
    settings()->PushButton1->click();
    QCOMPARE(f.boxes->captions(), QStringList({"Einstellungen"}));
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("\";\"")));
    QVERIFY(f.boxes->requests.first().text.contains(problem));
    QCOMPARE(settings()->LineEdit16->text(), QStringLiteral(";"));
    QCOMPARE(f.configLines().at(6), QByteArray(";"));
    QCOMPARE(f.configLines().at(4), QByteArray("Neu"));
}

void TestSecondaryWindows::miniModeAndBack_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click") << "click";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close request") << "close";
}

void TestSecondaryWindows::miniModeAndBack()
{
    QFETCH(QString, way);
    f.startWith(StempuhrFixture::defaultConfig);
    // Shown first, so that being hidden after minimizeMe() is a real change.
    f.window->show();
    // Has to be announced before the call that prints it; QtTest also fails the test if the
    // message does not come.
    QTest::ignoreMessage(QtDebugMsg, "Switch to miniMode...");
    f.window->minimizeMe();
    QVERIFY(!f.window->isVisible());
    QVERIFY(mini()->isVisible());
    QCOMPARE(mini()->size(), QSize(17, 17));

    // Each way must bring the main window back. Closing the mini window counts as a return and
    // must not leave the program without a visible window.
    if (way == QLatin1String("click"))
        mini()->mButton->click();
    else if (way == QLatin1String("escape"))
        QTest::keyClick(mini(), Qt::Key_Escape);
    else
        mini()->close();
    QVERIFY(f.window->isVisible());
    QVERIFY(!mini()->isVisible());
}

void TestSecondaryWindows::miniColourFollowsTarget()
{
    f.startWith(StempuhrFixture::defaultConfig);
    const QColor red(255, 0, 0);
    const QColor green(0, 224, 56);
    // Red already holds before a day has begun.
    QCOMPARE(mini()->palette().color(QPalette::Window), red);
    f.clickComeGo();
    // The target of 7.5 hours is 450 minutes. One second short of it the button is still red, and
    // the next second turns it green.
    f.clock->advanceSeconds(449 * 60 + 59);
    f.tick();
    QCOMPARE(mini()->palette().color(QPalette::Button), red);
    f.clock->advanceSeconds(1);
    f.tick();
    QCOMPARE(mini()->palette().color(QPalette::Button), green);
    // Ending the day keeps the colour that was reached.
    f.clickComeGo();
    QCOMPARE(mini()->palette().color(QPalette::Button), green);
}

void TestSecondaryWindows::miniCornerFromConfig_data()
{
    QTest::addColumn<QByteArray>("corner");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    // The number works like two bits: 1 moves the window from right to left, 2 from bottom to top,
    // and 3 does both. Text that is no number is placed like 0.
    QTest::newRow("0") << QByteArray("0") << true << true;
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("2") << QByteArray("2") << true << false;
    QTest::newRow("3") << QByteArray("3") << false << false;
    QTest::newRow("not a number") << QByteArray("x") << true << true;
}

void TestSecondaryWindows::miniCornerFromConfig()
{
    QFETCH(QByteArray, corner);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    f.startWith("7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n" + corner + "\n");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 to reach the true
    // edge. On a screen of 800 by 600 at the origin, the lower right place is 799 + 1 - 20 = 780
    // and 599 + 1 - 50 = 550.
    const QPoint expected(right ? screen.right() + 1 - 20 : screen.left(),
                          bottom ? screen.bottom() + 1 - 50 : screen.top());
    QCOMPARE(mini()->pos(), expected);
    // The start leaves the line as it was, even where its value could not be used.
    QCOMPARE(f.configLines().at(8), corner);
}

void TestSecondaryWindows::tableShowsLogOrTellsItIsMissing()
{
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->showTable();
    QCOMPARE(f.boxes->captions(), QStringList({"Protokolldatei nicht gefunden!"}));
    QCOMPARE(f.boxes->requests.first().text, QStringLiteral("Du musst zuerst eine 'Kommt/Geht'-Sequenz aufzeichnen."));
    QVERIFY(!table()->isVisible());

    f.clickComeGo();
    f.clock->setTime(QTime(16, 0));
    f.clickComeGo();
    f.window->showTable();
    QVERIFY(table()->isVisible());
    // One record gives two rows: the table has one row more than the log has records, and the two
    // records below give three.
    QCOMPARE(table()->TableMain->model()->rowCount(), 2);

    // Every call reloads, and follows a log file name changed in the settings.
    f.writeFile(QStringLiteral("other.csv"), "01.02.2004;08:00:00;16:00:00;+0:30;a\n02.02.2004;;;-0:10;b\n");
    f.window->openSettings();
    // A full path this time, where the default configuration has a bare file name.
    settings()->LineEdit17->setText(f.homePath(QStringLiteral("other.csv")));
    settings()->PushButton1->click();
    f.window->showTable();
    QCOMPARE(table()->TableMain->model()->rowCount(), 3);
    // The balances +0:30 and -0:10 add up to 0:20; the empty times of the second record do not
    // keep it out of the sum.
    QCOMPARE(table()->LineEditOverTimes->text(), QStringLiteral("0:20"));
}

void TestSecondaryWindows::monthViewShowsLogOrTellsItIsMissing()
{
    f.startWith(StempuhrFixture::defaultConfig);
    // The month window is made at the first request and not with the main window. It then exists
    // even if there is no log, but stays hidden.
    QVERIFY(!f.window->findChild<MonthWindow*>(QStringLiteral("month")));
    f.window->showMonthView();
    QCOMPARE(f.boxes->captions(), QStringList({"Protokolldatei nicht gefunden!"}));
    auto* month = f.window->findChild<MonthWindow*>(QStringLiteral("month"));
    QVERIFY(month);
    QVERIFY(!month->isVisible());

    f.clickComeGo();
    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    const QByteArray log = f.readFile(QStringLiteral("times.csv"));
    f.window->showMonthView();
    QVERIFY(month->isVisible());
    QCOMPARE(month->month(), QDate(2004, 10, 1));
    // Rows count from 0, so index 13 is the 14th, the day the fixture's clock stands on.
    const MonthSheet::Row& day = month->sheet()->rows().at(13);
    // From 08:00:00 to 16:45:10 are 525 minutes, and the 10 seconds do not count. Less the target
    // of 450 that leaves 75 minutes of overtime, which are also all that is carried forward.
    QCOMPARE(day.presentMinutes, 8 * 60 + 45);
    QCOMPARE(day.overtimeMinutes, 75);
    QCOMPARE(month->sheet()->totals().carriedForward, 75);
    // Looking at the month must not write to the log.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);

    // Back after a break: the open view takes the second record in without being asked.
    f.clock->setTime(QTime(17, 0));
    f.clickComeGo();
    f.clock->setTime(QTime(17, 30, 5));
    f.clickComeGo();
    // The second stay adds 30 minutes, 555 in all. The view may catch up only when events are
    // handled, so the value is waited for.
    QTRY_COMPARE(month->sheet()->rows().at(13).presentMinutes, 8 * 60 + 45 + 30);
    QCOMPARE(month->month(), QDate(2004, 10, 1));
}

void TestSecondaryWindows::yearViewOpensTheMonthOfADay()
{
    f.startWith(StempuhrFixture::defaultConfig);
    // The action is looked up by its visible text, so changing the menu wording, the ampersand
    // included, makes the check below fail before the pointer is used.
    QAction* yearAction = nullptr;
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&Jahresübersicht..."))
            yearAction = action;
    }
    QVERIFY(yearAction);
    yearAction->trigger();
    QCOMPARE(f.boxes->captions(), QStringList({"Protokolldatei nicht gefunden!"}));

    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);;;+0:00;Urlaub\n");
    yearAction->trigger();
    auto* year = f.window->findChild<YearWindow*>(QStringLiteral("year"));
    QVERIFY(year);
    QVERIFY(year->isVisible());
    QCOMPARE(year->sheet()->year(), 2004);
    // The record has no times and the remark Urlaub, and counts as one full day of leave.
    QCOMPARE(year->sheet()->leave().taken, 1.0);
    // Sends the signal directly in place of a click on a day. The 9th of March must open the month
    // that begins on the 1st.
    emit year->monthChosen(QDate(2004, 3, 9));
    auto* month = f.window->findChild<MonthWindow*>(QStringLiteral("month"));
    QVERIFY(month);
    QVERIFY(month->isVisible());
    QCOMPARE(month->month(), QDate(2004, 3, 1));

    // A day recorded shows in the open year at once.
    f.clickComeGo();
    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    // Both lists count from 0: month 9 is October and day 13 is the 14th. The year window is still
    // the one opened above, so the new kind must reach it without another trigger().
    QTRY_COMPARE(year->sheet()->months().at(9).days.at(13).kind, YearSheet::Kind::Worked);
}

void TestSecondaryWindows::timesheetNameIsKeptInTheSettingsStore()
{
    // Without this variable the settings store lies in .config below the home folder, which is
    // where the test looks. It is cleared before the window starts, so that reading and writing
    // use the same place.
    qunsetenv("XDG_CONFIG_HOME");
    f.startWith(StempuhrFixture::defaultConfig);
    f.window->openSettings();
    QCOMPARE(settings()->LineEditName->text(), QString());
    settings()->PushButton1->click();
    // An unchanged empty name writes nothing.
    QVERIFY(!QFile::exists(f.homePath(QStringLiteral(".config/stempuhr/stempuhr.ini"))) ||
            !f.readFile(QStringLiteral(".config/stempuhr/stempuhr.ini")).contains("timesheet"));

    f.window->openSettings();
    // The first letter lies outside Latin-1, so a store that narrowed the text to that set would
    // lose it.
    settings()->LineEditName->setText(QStringLiteral("Łukasz Müller"));
    settings()->PushButton1->click();
    // The name goes to the settings store alone; the configuration must stay the same byte for
    // byte.
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), StempuhrFixture::defaultConfig);
    f.window->openSettings();
    QCOMPARE(settings()->LineEditName->text(), QStringLiteral("Łukasz Müller"));
    // Read once more without the dialog, which shows that the name was stored and not just left
    // standing in the field.
    QCOMPARE(TimesheetName::load(), QStringLiteral("Łukasz Müller"));
    QVERIFY(f.boxes->requests.isEmpty());
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
