/*
 * Runs the main window together with its desktop part: tray icon, tooltips, notices, session end,
 * autostart and the settings box. The fixture supplies the window, a clock moved by hand, a home
 * folder for the files and a record of the message boxes asked for. A test writes its files, calls
 * startDesktop(), then moves the clock and calls tick() to let the program notice the new time.
 * Results are read from the widgets, from the noticeGiven signal and from the files written.
 */
#include "Autostart.h"
#include "DesktopIntegration.h"
#include "DesktopSettingsBox.h"
#include "FlexAccount.h"
#include "LogFile.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "StempuhrFixture.h"
#include "TrayIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSystemTrayIcon>

namespace {
// Asks for 32x32 because the point (8, 3) is measured in a picture of that size.
QColor pictureColour(const QSystemTrayIcon* icon)
{
    // A corner inside the rounded edge: the centre holds the percent figure.
    return icon->icon().pixmap(32, 32).toImage().pixelColor(8, 3);
}
} // namespace

class TestDesktopIntegration : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void trayMenuHoldsTheWindowsActions();
    void trayPictureAndTooltipFollowTheDay_data();
    void trayPictureAndTooltipFollowTheDay();
    void todayAndTheWeekInBothToolTips();
    void noticesComeOnceAndNeverAsBoxes();
    void restPeriodAlsoForADayStartedAtOpening();
    void lawHintsSwitchOffInTheSettings();
    void youngWorkersHearTheirLimits();
    void endSessionAppliesTheExitModeWithoutAsking_data();
    void endSessionAppliesTheExitModeWithoutAsking();
    void closeHidesOnlyToATrayThatIsShown();
    void autostartCheckboxWritesTheEntry();
    void settingsThatCannotBeStoredAreReported();

private:
    // Starts the window first, since the desktop part is built on the fixture's window and clock.
    // Files and settings that should count from the start have to be written before this call.
    void startDesktop(const QByteArray& config)
    {
        f.startWith(config);
        desktop = std::make_unique<DesktopIntegration>(*f.window, *f.clock);
    }
    // Valid only between startDesktop() and cleanup(), as the icon is reached through desktop.
    QSystemTrayIcon* tray() const { return desktop->trayIcon()->systemTrayIcon(); }
    // Null as long as the window has no such child, so the tests call openSettings() before they
    // use it.
    DesktopSettingsBox* settingsBox() const { return f.window->findChild<DesktopSettingsBox*>(); }

    StempuhrFixture f;
    // Declared after f and so destroyed before it; it was built on the window and the clock that f
    // holds.
    std::unique_ptr<DesktopIntegration> desktop;
};

void TestDesktopIntegration::init()
{
    f.setUp();
}

void TestDesktopIntegration::cleanup()
{
    // Has to go before tearDown(), because it refers to the fixture's window and clock.
    desktop.reset();
    f.tearDown();
}

void TestDesktopIntegration::trayMenuHoldsTheWindowsActions()
{
    startDesktop(f.defaultConfig);
    QList<QAction*> menuActions;
    for (QAction* action : tray()->contextMenu()->actions())
        if (!action->isSeparator())
            menuActions << action;
    // Compares pointers, not texts: the tray shows the window's own actions in the same order. A
    // copy with the same title would fail, and could get out of step with the window.
    QCOMPARE(menuActions, f.window->desktopActions());
    QCOMPARE(menuActions.size(), 5);
    QCOMPARE(menuActions.last()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(menuActions.at(1)->menu()->title(), QStringLiteral("&Mini-Mode"));
    QCOMPARE(menuActions.at(1)->menu()->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    QCOMPARE(menuActions.at(2)->menu()->title(), QStringLiteral("P&rotokoll"));
    QCOMPARE(menuActions.at(2)->menu()->actions().first()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QCOMPARE(menuActions.at(3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));

    // Kommt/Geht from the tray is the button's own action.
    QAction* comeGo = menuActions.first();
    QCOMPARE(comeGo->text(), QStringLiteral("Kommt"));
    comeGo->trigger();
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    QCOMPARE(comeGo->text(), QStringLiteral("Geht"));
    // The second line of the config file holds the state of the day, so the start has been written
    // to disk and is not just shown on the button.
    QCOMPARE(f.configLines().at(1), QByteArray("running"));
    f.clock->advanceSeconds(3600);
    comeGo->trigger();
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    // The second trigger ends the day, and the hour must leave exactly one record.
    QCOMPARE(LogFile::recordCount(f.readFile(QStringLiteral("times.csv"))), 1);
}

void TestDesktopIntegration::trayPictureAndTooltipFollowTheDay_data()
{
    QTest::addColumn<bool>("come");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("status");
    QTest::newRow("stopped") << false << 0 << TrayIcon::stoppedColour
                             << QStringLiteral("Drücke \"Kommt\" um die Zeit zu starten!");
    // The target of the day is 7:30, or 450 minutes: 60 - 450 = -390, shown as -6:30. The next row
    // uses 451 minutes to stand one minute past the target.
    QTest::newRow("below target") << true << 60 << TrayIcon::belowTargetColour
                                  << QStringLiteral("-6:30 [seit 08:00:00]");
    QTest::newRow("target reached") << true << 451 << TrayIcon::targetReachedColour
                                    << QStringLiteral("+0:01 [seit 08:00:00]");
}

void TestDesktopIntegration::trayPictureAndTooltipFollowTheDay()
{
    QFETCH(bool, come);
    QFETCH(int, minutes);
    QFETCH(QColor, colour);
    QFETCH(QString, status);
    startDesktop(f.defaultConfig);
    if (come)
        f.clickComeGo();
    f.clock->advanceSeconds(minutes * 60);
    // Moving the clock alone does not call the program; the tick stands in for its regular update.
    f.tick();
    QCOMPARE(pictureColour(tray()), colour);
    QCOMPARE(tray()->toolTip(), status);

    // Whatever the progress bar's tooltip says comes below the status line.
    f.child<QProgressBar>("ProgressBar1")->setToolTip(QStringLiteral("Gehen ab 16:00"));
    f.tick();
    QCOMPARE(tray()->toolTip(), status + QStringLiteral("\nGehen ab 16:00"));
}

void TestDesktopIntegration::todayAndTheWeekInBothToolTips()
{
    // Thursday 14 October 2004: Monday worked, Tuesday on leave, this morning until noon; last
    // Sunday's record belongs to the week before.
    f.writeFile(QStringLiteral("times.csv"), "10.10.2004 (So);09:00:00;11:00:00;+2:00;Arbeit\n"
                                             "11.10.2004 (Mo);08:00:00;16:00:00;+0:30;Arbeit\n"
                                             "12.10.2004 (Di);;;+0:00;Urlaub\n"
                                             "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Arbeit\n");
    // Set before the start, so that the program opens after the morning's record has ended and the
    // click below begins the second part of the day at 12:30.
    f.clock->setTime(QTime(12, 30));
    startDesktop(f.defaultConfig);
    auto* account = f.window->findChild<FlexAccount*>();
    // The balance may arrive only after the start, so this runs the event loop until it is known.
    QTRY_VERIFY(account->isBalanceKnown());
    f.clickComeGo();
    // Today is 4:00 before the break and 3:30 after it, 7:30 in all; the 20 seconds must not show.
    f.clock->setTime(QTime(16, 0, 20));
    f.tick();
    // The week is Monday 8:00, Tuesday's leave counted as a day's target of 7:30, and today 7:30:
    // 23:00 of five times 7:30. Last Sunday's two hours would make it 25:00.
    const QString lines = QStringLiteral("Heute: 7:30 gearbeitet, 0:30 Pause\nPause 12:00-12:30\n"
                                         "Woche: 23:00 von 37:30\n");
    const QString status = f.child<QLabel>("TextLabel1")->toolTip();
    QVERIFY2(status.contains(lines), qPrintable(status));
    QVERIFY2(tray()->toolTip().contains(lines), qPrintable(tray()->toolTip()));

    // After Geht the day stays in the tooltip, with its break.
    f.clickComeGo();
    // Geht turns the running time into a record, and the tooltip may need a moment to catch up;
    // the text must then be the same as before, with nothing counted twice.
    QTRY_VERIFY(f.child<QLabel>("TextLabel1")->toolTip().contains(lines));

    // The next morning, stopped, today is the new day and the week goes on.
    f.clock->set(QDateTime(QDate(2004, 10, 15), QTime(7, 0)));
    f.tick();
    // The new day has no time and no break of its own, so the line with the break's times is gone,
    // while the 23:00 of the week stay.
    const QString friday = QStringLiteral("Heute: 0:00 gearbeitet, 0:00 Pause\nWoche: 23:00 von 37:30\n");
    QVERIFY2(f.child<QLabel>("TextLabel1")->toolTip().contains(friday),
             qPrintable(f.child<QLabel>("TextLabel1")->toolTip()));
    QVERIFY2(tray()->toolTip().contains(friday), qPrintable(tray()->toolTip()));
}

void TestDesktopIntegration::noticesComeOnceAndNeverAsBoxes()
{
    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);12:00:00;22:00:00;+2:30;Spät\n");
    startDesktop(f.defaultConfig);
    // The spy needs the finished desktop object and is connected before the click, which gives the
    // first notice itself.
    QSignalSpy notices(desktop.get(), &DesktopIntegration::noticeGiven);
    f.clickComeGo();
    QCOMPARE(notices.size(), 1);
    // From 22:00 to 08:00 are 10 hours, fewer than the 11 the notice speaks of. Taking it out
    // leaves the spy empty for the checkpoints.
    QVERIFY(notices.takeFirst().at(0).toString().contains(QStringLiteral("11 Stunden")));

    // Minutes since Kommt. Each limit is surrounded by a minute before or after it, so a notice
    // that comes early, late or twice shows up in the list.
    const QList<int> checkpoints = {359, 360, 361, 449, 450, 451, 539, 540, 584, 585, 586};
    QStringList said;
    int previous = 0;
    for (int minute : checkpoints) {
        // The clock moves by a distance, so only the minutes since the last checkpoint are added:
        // 1 from 359 to 360, 88 from 361 to 449.
        f.clock->advanceSeconds((minute - previous) * 60);
        previous = minute;
        f.tick();
        for (const QList<QVariant>& notice : notices)
            said << QString::number(minute) + QLatin1Char(' ') + notice.at(0).toString();
        // Emptied after each checkpoint, or an old notice would be listed again under a later
        // minute.
        notices.clear();
    }
    // The number in front is the checkpoint at which the notice came. The last one comes at 585
    // minutes, 15 before the tenth hour is full.
    QCOMPARE(said, QStringList({"360 6 Stunden ohne 30 Minuten Pause: Zeit für eine Pause (§\u00A04 ArbZG).",
                                "450 Ziel erreicht - GEH' HEIM!",
                                "540 9 Stunden ohne 45 Minuten Pause: Zeit für eine Pause (§\u00A04 ArbZG).",
                                "585 In 15 Minuten wird der Tag automatisch ausgewertet (Auto-Stop)."}));
    // None of the notices may open a message box, which would stop the user's work until it is
    // answered.
    QVERIFY(f.boxes->requests.isEmpty());
}

void TestDesktopIntegration::restPeriodAlsoForADayStartedAtOpening()
{
    // Started at login with "Zeitmessung automatisch starten": the day began before the desktop's part existed.
    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);12:00:00;22:00:00;+2:30;Spät\n");
    startDesktop(StempuhrFixture::configWith("closed", "08:00:00", "11"));
    // Whatever was signalled while the desktop part was being built is out of the spy's reach, so
    // the notice has to come with a later tick.
    QSignalSpy notices(desktop.get(), &DesktopIntegration::noticeGiven);
    f.clock->advanceSeconds(1);
    f.tick();
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices.first().at(0).toString().contains(QStringLiteral("11 Stunden")));
    f.tick();
    // The condition still holds at the second tick, but the notice must not be repeated.
    QCOMPARE(notices.size(), 1);
}

void TestDesktopIntegration::youngWorkersHearTheirLimits()
{
    // From 20:30 to 08:00 are 11:30 hours: enough for the 11 hours of the other profile, too few
    // for the 12 of this one. The first notice thus proves that the profile was read.
    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);12:00:00;20:30:00;+1:00;Spät\n");
    // Writing a file does not create its folders, so they are made first.
    QVERIFY(QDir(f.homePath(QString())).mkpath(QStringLiteral(".config/stempuhr")));
    f.writeFile(QStringLiteral(".config/stempuhr/stempuhr.ini"), "[protection]\nprofile=young\n");
    startDesktop(f.defaultConfig);
    QSignalSpy notices(desktop.get(), &DesktopIntegration::noticeGiven);
    f.clickComeGo();
    QStringList said;
    int previous = 0;
    // 4.5, 6 and 8 hours. The target of 450 minutes lies between the last two, so its notice comes
    // at the tick for 480, ahead of the one for the daily maximum.
    for (int minute : {270, 360, 480}) {
        f.clock->advanceSeconds((minute - previous) * 60);
        previous = minute;
        f.tick();
    }
    // The spy is not emptied on the way, so this list also checks the order across all ticks,
    // beginning with the notice from the click.
    for (const QList<QVariant>& notice : notices)
        said << notice.at(0).toString();
    QCOMPARE(said,
             QStringList({"Seit dem letzten \"Geht\" sind keine 12 Stunden vergangen (Ruhezeit, §\u00A013 JArbSchG).",
                          "4,5 Stunden ohne 30 Minuten Pause: Zeit für eine Pause (§\u00A011 JArbSchG).",
                          "6 Stunden ohne 60 Minuten Pause: Zeit für eine Pause (§\u00A011 JArbSchG).",
                          "Ziel erreicht - GEH' HEIM!",
                          "8 Stunden erreicht: die tägliche Höchstarbeitszeit (§\u00A08 JArbSchG)."}));
}

void TestDesktopIntegration::lawHintsSwitchOffInTheSettings()
{
    startDesktop(f.defaultConfig);
    QSignalSpy notices(desktop.get(), &DesktopIntegration::noticeGiven);
    f.window->openSettings();
    settingsBox()->lawHintsBox->setChecked(false);
    // The button stores the page; up to here the change exists only in the checkbox.
    f.window->findChild<Settings*>()->PushButton1->click();
    // A fresh store reads the file again, so this checks what was written and not what the window
    // remembers. The tray setting must have kept its value.
    SettingsStore store;
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    QCOMPARE(store.value(QStringLiteral("desktop/lawHints")).toBool(), false);
    QCOMPARE(store.value(QStringLiteral("desktop/trayIcon")).toBool(), true);

    f.clickComeGo();
    // Seven hours pass the 6-hour limit for a break but not the target of 7:30, so with the hints
    // off nothing may be said.
    f.clock->advanceSeconds(7 * 3600);
    f.tick();
    QVERIFY(notices.isEmpty());
    f.clock->advanceSeconds(3600);
    f.tick();
    // The target is no law hint and is still announced, now at eight hours; the switch must not
    // silence it.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0).toString(), QStringLiteral("Ziel erreicht - GEH' HEIM!"));
}

void TestDesktopIntegration::endSessionAppliesTheExitModeWithoutAsking_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("records");
    // The second digit is the exit mode. Mode 2 would ask the user, which is not possible while
    // the session ends, so it has to behave like mode 1 and lose no time.
    QTest::newRow("mode 0 records the day") << QByteArray("00") << true;
    QTest::newRow("mode 1 leaves it running") << QByteArray("01") << false;
    QTest::newRow("mode 2 cannot ask and leaves it running") << QByteArray("02") << false;
}

void TestDesktopIntegration::endSessionAppliesTheExitModeWithoutAsking()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, records);
    startDesktop(StempuhrFixture::configWith("closed", "08:00:00", flags));
    f.clickComeGo();
    f.clock->advanceSeconds(3600);
    // Logout: the session manager asks to save, and ends the program itself.
    f.window->saveForSessionEnd();
    // Saving must not quit by itself, because the session manager ends the program or may let it
    // go on.
    QCOMPARE(f.window->quits, 0);
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QString::fromLatin1(records ? "Kommt" : "Geht"));
    // A signal, perhaps after that: the day is recorded once.
    f.clock->advanceSeconds(60);
    // In mode 0 the day is already closed by now, and this second call must not record it again.
    f.window->endSession();
    QVERIFY(f.boxes->requests.isEmpty());
    QCOMPARE(f.window->quits, 1);
    QCOMPARE(LogFile::recordCount(f.readFile(QStringLiteral("times.csv"))), records ? 1 : 0);
    QCOMPARE(f.configLines().at(1), QByteArray(records ? "closed" : "running"));
    // In the other modes not even an empty file may appear.
    QCOMPARE(QFile::exists(f.homePath(QStringLiteral("times.csv"))), records);
    // The third field is the end of the record: 09:00, the time of the first call, and not 09:01,
    // that of the second.
    if (records)
        QCOMPARE(f.readFile(QStringLiteral("times.csv")).split(';').at(2), QByteArray("09:00:00"));
}

void TestDesktopIntegration::closeHidesOnlyToATrayThatIsShown()
{
    SettingsStore store;
    store.setValue(QStringLiteral("desktop/hideToTray"), true);
    // Saved before the start, so that the window already opens with hiding switched on.
    QVERIFY(store.save());
    // Exit mode 1 leaves the day running without a question, so no box gets in the way of closing.
    startDesktop(StempuhrFixture::configWith("closed", "08:00:00", "01"));
    f.window->show();
    f.clickComeGo();
    // Offscreen there is no tray: closing must not hide the window where nothing could bring it back.
    QVERIFY(!desktop->trayIcon()->isShown());
    f.window->close();
    // The fixture's window counts its quits: without a tray icon, closing means quitting even
    // though hiding is switched on.
    QCOMPARE(f.window->quits, 1);
    QVERIFY(f.window->isVisible());

    // With an icon to bring it back, the window only hides and the day goes on. Offscreen Qt warns
    // that it cannot embed the icon anywhere; it counts as shown all the same.
    tray()->show();
    QVERIFY(desktop->trayIcon()->isShown());
    f.window->close();
    // Still 1: the second close hid the window and did not quit.
    QCOMPARE(f.window->quits, 1);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.configLines().at(1), QByteArray("running"));
}

void TestDesktopIntegration::autostartCheckboxWritesTheEntry()
{
    startDesktop(f.defaultConfig);
    f.window->openSettings();
    // Checked before the box is ticked, so the entry found below can only come from this test.
    QVERIFY(!settingsBox()->autostartBox->isChecked());
    settingsBox()->autostartBox->setChecked(true);
    f.window->findChild<Settings*>()->PushButton1->click();
    QVERIFY(Autostart::isEnabled());

    // The state comes from the file: removed behind the program's back, the box shows it unchecked.
    QVERIFY(Autostart::setEnabled(false));
    // Opened a second time, because the box takes its state when the page is opened.
    f.window->openSettings();
    QVERIFY(!settingsBox()->autostartBox->isChecked());
    QVERIFY(f.boxes->requests.isEmpty());
}

void TestDesktopIntegration::settingsThatCannotBeStoredAreReported()
{
    // Directories where the settings file and the autostart entry belong.
    QVERIFY(QDir().mkpath(SettingsStore::defaultPath()));
    // A folder cannot be opened as a file, so both writes fail whatever rights the user running
    // the test has.
    QVERIFY(QDir().mkpath(Autostart::entryPath()));
    startDesktop(f.defaultConfig);
    f.window->openSettings();
    settingsBox()->autostartBox->setChecked(true);
    f.window->findChild<Settings*>()->PushButton1->click();
    // The account's start-up notice and page come first; then this box's settings and the autostart entry.
    QCOMPARE(f.boxes->captions(),
             QStringList({"Einstellungen nicht lesbar", "Einstellungen", "Einstellungen", "Beim Anmelden starten"}));
    QVERIFY(f.boxes->requests.at(2).text.contains(SettingsStore::defaultPath()));
    // The failed write must leave what was there and not replace it.
    QVERIFY(QFileInfo(SettingsStore::defaultPath()).isDir());
}

// Windows, menus and the tray icon are widgets and need a full QApplication.
QTEST_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
