/*
 * Drives the main window through its widgets and compares what it shows and what it writes to
 * times.csv and the settings file. A test first writes its input files and sets the clock, then
 * starts the window, waits until the log has been read, and clicks, ticks or fills in dialogs. The
 * fixture member holds the window, the clock, the home folder and the message boxes, so the
 * helpers and tests all work on that one state. Unless a test moves it, the clock stands at
 * Thursday, 14 October 2004, 08:00, and the day's target is 7.5 hours; most sums below start from
 * these two values.
 */
#include "AbsenceDialog.h"
#include "FlexAccount.h"
#include "FlexSettings.h"
#include "LeavePage.h"
#include "LogTableModel.h"
#include "MiniButton.h"
#include "ProtectionChooser.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "StatTable.h"
#include "StempuhrFixture.h"
#include "TimeStrings.h"
#include "WorkTimePage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>

// The flexitime account in the main window: shown, kept up to date, the weekly plan on "Kommt",
// the settings page and absences.
class TestFlexWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function and every data row, so a
    // row cannot rely on files or a window left by the row before it.
    void init();
    void cleanup();
    void balanceShownAtStartAndAfterGeht();
    void dayRecordedWhileTheLogIsReadCounts();
    void balanceFitsBesideTheMenus();
    // A slot ending in _data is no test: Qt Test calls it to fill the table of rows for the slot
    // of the same name, which then runs once for each row.
    void balanceInSightOfTheUser_data();
    void balanceInSightOfTheUser();
    void runningDayInTheToolTips();
    void yearOutsideTheHolidayCalendarIsSaid();
    void brokenSettingsFileMeansDefaults();
    void brokenSettingsAndWrongHoursInOneBox();
    void wrongValuesAreToldOnceAndNeverRecorded_data();
    void wrongValuesAreToldOnceAndNeverRecorded();
    void weeklyPlanChoosesTheTargetOnKommt_data();
    void weeklyPlanChoosesTheTargetOnKommt();
    void settingsPageRoundTrip();
    void protectionIsSavedFromItsDate();
    void absencesAreRecordsTheTableReadsBack();
    void absenceOnARecordedDayAsksFirst_data();
    void absenceOnARecordedDayAsksFirst();
    void halfDayBesideAStint();
    void absenceAndStintInEitherOrder_data();
    void absenceAndStintInEitherOrder();
    void leavePageRoundTrip();
    void leavePageShowsAndSavesWhatIsInForce();

private:
    StempuhrFixture f;
    // Relative to the fixture's home folder. f.writeFile() takes it as it is, while a
    // SettingsStore opened by a test needs the full path from f.homePath().
    QString iniName() const { return QStringLiteral(".config/stempuhr/stempuhr.ini"); }
    // The settings are read when the window starts, so this has to run before startWith(). The
    // folder is made first because the file lies two levels below the home folder.
    void writeIni(const QByteArray& content)
    {
        QVERIFY(QDir(f.home->path()).mkpath(QStringLiteral(".config/stempuhr")));
        f.writeFile(iniName(), content);
    }
    QString statusToolTip() const { return f.child<QLabel>("TextLabel1")->toolTip(); }
    // Fills in and accepts the absence dialog as a user would. If a day in the range is already
    // recorded a question follows, so its answer has to be queued in f.boxes->answers before the
    // call.
    AbsenceDialog* enterAbsence(const QDate& from, const QDate& to, const QString& kind, bool halfDay = false);
    // The log is read beside the event loop; its result arrives as a signal.
    void waitForBalance() const
    {
        auto* account = f.window->findChild<FlexAccount*>();
        QVERIFY(account);
        // The check comes before the spy because a reading that is already over sends no further
        // signal, and the wait would then run its full 20 seconds and fail. No events are handled
        // between the check and the spy, so the signal cannot slip through there.
        if (account->isReading()) {
            QSignalSpy changed(account, &FlexAccount::balanceChanged);
            QVERIFY(changed.wait(20000));
        }
    }
    // Starts the window on the given configuration text and returns only when the balance is up to
    // date. A test that needs the window while the log is still being read calls f.startWith()
    // itself.
    void startWith(const QByteArray& config)
    {
        f.startWith(config);
        waitForBalance();
    }
};

void TestFlexWindow::init()
{
    f.setUp();
}

void TestFlexWindow::cleanup()
{
    f.tearDown();
}

void TestFlexWindow::balanceShownAtStartAndAfterGeht()
{
    // With the account opened at +10:00 on 1 October, the record of 30 September lies before the
    // opening date and is left out: 10:00 + 1:15 - 7:30 = 3:45.
    f.writeFile(QStringLiteral("times.csv"), "30.09.2004 (Do);08:00:00;18:00:00;+2:30;vorher\n"
                                             "01.10.2004 (Fr);08:00:00;16:45:10;+1:15;Arbeit\n"
                                             "04.10.2004 (Mo);;;-7:30;Gleittag\n");
    writeIni("[balance]\nopening=+10:00\nfrom=2004-10-01\n");
    startWith(StempuhrFixture::defaultConfig);
    QCOMPARE(f.balanceText(), QStringLiteral("+3:45"));
    // The week's 37:30 is five days of 7:30. The records lie in earlier weeks than the clock's
    // Thursday, so the week starts at 0:00 although the balance counts them.
    const QString tip = QStringLiteral(
        "Gleitzeitkonto: +3:45\nHeute: 0:00 gearbeitet, 0:00 Pause\nWoche: 0:00 von 37:30\nUrlaub übrig: 20 Tage");
    QCOMPARE(statusToolTip(), tip);
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->toolTip(), tip);
    auto* mini = f.window->findChild<MiniButton*>(QStringLiteral("mini"));
    // The mini window puts its own first line above the same text, so a change to the tooltip's
    // wording shows in three places.
    QCOMPARE(mini->mButton->toolTip(), QStringLiteral("Stempuhr\n") + tip);

    f.clickComeGo();
    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    // From 08:00:00 to 16:45:10 the day has 8:45, the ten seconds being dropped; less the 7:30
    // target that is +1:15, and 3:45 + 1:15 = 5:00.
    QCOMPARE(f.balanceText(), QStringLiteral("+5:00"));
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: +5:00\nHeute: 8:45 gearbeitet, 0:00 Pause\n"
                                             "Woche: 8:45 von 37:30\nUrlaub übrig: 20 Tage"));
}

void TestFlexWindow::dayRecordedWhileTheLogIsReadCounts()
{
    f.writeFile(QStringLiteral("times.csv"), "01.10.2004 (Fr);08:00:00;16:45:10;+1:15;Arbeit\n");
    // The fixture's own startWith() does not wait for the account, so both clicks can fall into
    // the reading. With waitForBalance() placed here the test would no longer cover that overlap.
    f.startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    f.clock->setTime(QTime(16, 45, 10));
    f.clickComeGo();
    waitForBalance();
    // 1:15 from the file and 1:15 from the day just recorded. A lost day would show +1:15, a day
    // counted both from the file and from the click +3:45.
    QCOMPARE(f.balanceText(), QStringLiteral("+2:30"));
}

void TestFlexWindow::balanceFitsBesideTheMenus()
{
    // The overtime field does not match the times beside it: the balance adds up the recorded
    // field and does not work it out again from start and end. That makes a wide text possible
    // with a single record.
    f.writeFile(QStringLiteral("times.csv"), "01.10.2004 (Fr);08:00:00;16:45:10;-123:45;Arbeit\n");
    f.writeFile(QStringLiteral(".stempuhr.conf"), StempuhrFixture::defaultConfig);
    f.start();
    f.window->show();
    // The widths compared below come from the layout, which is settled only once the window is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    waitForBalance();
    auto* label = f.child<QLabel>("BalanceLabel");
    QCOMPARE(label->text(), QStringLiteral("-123:45"));
    QVERIFY2(label->width() >= label->sizeHint().width(), "the account is cut off");
    // No menu is pushed into the menu bar's overflow button.
    auto* extension = f.child<QMenuBar>("My menu bar")->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    // The button is Qt's own and can be found only by its internal object name. Checking the
    // pointer first makes the test fail, not pass, if Qt ever names it otherwise.
    QVERIFY(extension);
    QVERIFY(!extension->isVisible());
}

void TestFlexWindow::balanceInSightOfTheUser_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrowest") << 310;
    QTest::newRow("wide") << 600;
}

void TestFlexWindow::balanceInSightOfTheUser()
{
    QFETCH(int, width);
    f.writeFile(QStringLiteral("times.csv"), "01.10.2004 (Fr);08:00:00;16:45:10;+1:15;Arbeit\n");
    f.writeFile(QStringLiteral(".stempuhr.conf"), StempuhrFixture::defaultConfig);
    // As the program starts: the window is up before the account exists.
    f.window = std::make_unique<TestableStempuhr>(*f.clock);
    f.window->resize(width, f.window->height());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The account comes into being here, so waitForBalance() has to follow: it looks the account
    // up in the window and fails if there is none.
    f.window->finishStartUp();
    waitForBalance();
    auto* label = f.child<QLabel>("BalanceLabel");
    // Visible alone is not enough: the label could lie outside the window or under another widget.
    // Its rectangle is mapped to window coordinates, must lie wholly inside, and childAt() at its
    // centre must give the label itself and not something covering it.
    const auto inSight = [&] {
        QVERIFY2(label->isVisible(), "the account is hidden");
        const QRect inWindow(label->mapTo(f.window.get(), QPoint(0, 0)), label->size());
        QVERIFY(!inWindow.isEmpty());
        QVERIFY2(f.window->rect().contains(inWindow), "the account lies outside the window");
        QCOMPARE(f.window->childAt(inWindow.center()), label);
    };
    QCOMPARE(label->text(), QStringLiteral("+1:15"));
    inSight();
    // A longer text is placed anew in the corner.
    f.clickComeGo();
    f.clock->setTime(QTime(8, 30));
    f.clickComeGo();
    // Half an hour against the 7:30 target is -7:00, and 1:15 - 7:00 = -5:45.
    QCOMPARE(label->text(), QStringLiteral("-5:45"));
    inSight();
}

void TestFlexWindow::yearOutsideTheHolidayCalendarIsSaid()
{
    // A clock far behind: its year's holidays, in leave and in the day's target, are unknown.
    f.clock->set(QDateTime(QDate(1985, 5, 1), QTime(8, 0)));
    startWith(StempuhrFixture::defaultConfig);
    f.tick();
    QVERIFY2(
        statusToolTip().contains(QStringLiteral("\nFür 1985 kennt Stempuhr keine Feiertage (nur für 1990 bis 2999).")),
        qPrintable(statusToolTip()));
    // The first window has to go before the clock moves on, or it would live through the jump.
    // 1990 is the first year the calendar knows, so this half checks that the lower bound itself
    // belongs to the range.
    f.window.reset();
    f.clock->set(QDateTime(QDate(1990, 5, 1), QTime(8, 0)));
    startWith(StempuhrFixture::defaultConfig);
    f.tick();
    QVERIFY2(!statusToolTip().contains(QStringLiteral("Feiertage")), qPrintable(statusToolTip()));
}

void TestFlexWindow::runningDayInTheToolTips()
{
    // An opening balance without a date: +1:00 is simply added to whatever the log holds, here
    // nothing.
    writeIni("[balance]\nopening=+1:00\n");
    startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    f.clock->setTime(QTime(12, 0));
    f.tick();
    // Four hours against 7:30 are -3:30, and with the opening 1:00 the account including today
    // stands at -2:30. The target is reached at 08:00 + 7:30 = 15:30.
    const QString before =
        QStringLiteral("Gleitzeitkonto: +1:00 (mit heute -2:30)\nHeute: 4:00 gearbeitet, 0:00 Pause\n"
                       "Woche: 4:00 von 37:30\nUrlaub übrig: 20 Tage\n"
                       "Ziel erreicht um 15:30\nspätestens 18:00");
    QCOMPARE(statusToolTip(), before);
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->toolTip(), before);
    // The extra 30 seconds show that only whole minutes count: 8:00 worked is +0:30, so the
    // account with today is +1:30, and 15:30 was passed 0:30 ago.
    f.clock->setTime(QTime(16, 0, 30));
    f.tick();
    QCOMPARE(statusToolTip(),
             QStringLiteral("Gleitzeitkonto: +1:00 (mit heute +1:30)\n"
                            "Heute: 8:00 gearbeitet, 0:00 Pause\nWoche: 8:00 von 37:30\n"
                            "Urlaub übrig: 20 Tage\nZiel erreicht um 15:30 (seit 0:30)\nspätestens 18:00"));
    auto* mini = f.window->findChild<MiniButton*>(QStringLiteral("mini"));
    QVERIFY(mini->mButton->toolTip().endsWith(QStringLiteral("(seit 0:30)\nspätestens 18:00")));
    // The visible account holds the recorded days; the running one is in the status line.
    QCOMPARE(f.balanceText(), QStringLiteral("+1:00"));
}

void TestFlexWindow::brokenSettingsFileMeansDefaults()
{
    f.writeFile(QStringLiteral("times.csv"), "01.10.2004 (Fr);08:00:00;16:45:10;+1:15;Arbeit\n");
    // The section header lacks its closing bracket, so the file as a whole counts as unreadable
    // and the enabled=true below it has no effect.
    writeIni("[plan\nenabled=true\n");
    startWith(StempuhrFixture::defaultConfig);
    QCOMPARE(f.boxes->captions(), QStringList({"Einstellungen nicht lesbar"}));
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("Wochenplan aus, Übertrag 0")));
    // The log is still counted although the settings are not: its +1:15 stands on an opening
    // balance of 0.
    QCOMPARE(f.balanceText(), QStringLiteral("+1:15"));
    f.clickComeGo();
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
}

void TestFlexWindow::brokenSettingsAndWrongHoursInOneBox()
{
    writeIni("[plan\nenabled=true\n");
    // The first line of the configuration is the hours per day, and 25 is refused. The two faults
    // come from different files, yet exactly one box may appear, under the caption for the
    // unreadable settings file.
    startWith("25\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    QCOMPARE(f.boxes->captions(), QStringList({"Einstellungen nicht lesbar"}));
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("Wochenplan aus, Übertrag 0")));
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("Std./Tag (Zeile 1 von ")));
}

void TestFlexWindow::wrongValuesAreToldOnceAndNeverRecorded_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("hoursPerDay");
    // Pieces of text the message must contain, one for each wrong value. An empty list means that
    // no box may appear at all.
    QTest::addColumn<QStringList>("named");

    // A decimal comma and a lower-case land code are accepted spellings, so this row must stay
    // silent.
    QTest::newRow("right values") << QByteArray("[plan]\nenabled=true\ndo=7,5\n[holidays]\nland=by\n")
                                  << QByteArray("7.5") << QStringList();
    // Number parsing accepts nan, inf and 1e308 as doubles, so refusing only what does not parse
    // would let them through; the range has to be checked as well. The key is "do" because the
    // clock stands on a Thursday, which makes the plan's Thursday the target in use.
    for (const char* hours : {"1e308", "nan", "inf", "-5", "25", "acht"})
        QTest::newRow(qPrintable(QStringLiteral("plan target %1").arg(hours)))
            << "[plan]\nenabled=true\ndo=" + QByteArray(hours) + "\n"
            << QByteArray("7.5") << QStringList{QStringLiteral("plan/do: \"%1\"").arg(hours)};
    // The same check for the hours in the first line of the configuration. The settings file is
    // written empty here, which is no fault: the box names the hours alone.
    for (const char* hours : {"1e308", "nan", "-5", "25"})
        QTest::newRow(qPrintable(QStringLiteral("hours field %1").arg(hours)))
            << QByteArray() << QByteArray(hours) << QStringList{QStringLiteral("Std./Tag (Zeile 1 von ")};
    // Nine wrong values and one right one: the rectangle for windows/main is usable and must not
    // be named. Since the test counts the lines of the message, a tenth entry would make the row
    // fail.
    QTest::newRow("every kind at once")
        << QByteArray("[plan]\nenabled=vielleicht\n[balance]\nopening=1e308\nfrom=1985-01-01\n"
                      "[holidays]\nland=XX\nfriedensfest=ja\n[desktop]\ntrayIcon=banane\n"
                      "[windows]\nmonth=banane\ntable=@Rect(0 0 -5 -5)\nmain=@Rect(10 10 300 130)\n")
        << QByteArray("1e308")
        << QStringList{"plan/enabled: \"vielleicht\"", "balance/opening: \"1e308\"",    "balance/from: \"1985-01-01\"",
                       "holidays/land: \"XX\"",        "holidays/friedensfest: \"ja\"", "desktop/trayIcon: \"banane\"",
                       "windows/month: \"banane\"",    "windows/table: \"0 0 -5 -5\"",  "Std./Tag (Zeile 1 von "};
}

void TestFlexWindow::wrongValuesAreToldOnceAndNeverRecorded()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, hoursPerDay);
    QFETCH(QStringList, named);
    writeIni(ini);
    startWith(hoursPerDay + "\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    if (named.isEmpty()) {
        // value(0) gives a blank request for an empty list, where first() must not be called. The
        // message may be built even when the check passes, so it has to cope with the good case.
        QVERIFY2(f.boxes->requests.isEmpty(), qPrintable(f.boxes->requests.value(0).text));
    } else {
        QCOMPARE(f.boxes->captions(), QStringList({"Einstellungen ungültig"}));
        for (const QString& name : named)
            QVERIFY2(f.boxes->requests.first().text.contains(name), qPrintable(f.boxes->requests.first().text));
        // One heading and one line for each wrong value, with a line break before each of those. A
        // value told twice, or one the row does not name, changes the count.
        QCOMPARE(f.boxes->requests.first().text.count(QLatin1Char('\n')), named.size());
    }
    // A wrong target is the default's 7.5 hours, whatever the file says.
    f.clickComeGo();
    // One hour against 7:30 gives -6:30 in every row. A target of 25 let through would record
    // -24:00, and one of -5 would record +6:00.
    f.clock->setTime(QTime(9, 0));
    f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             QByteArray("14.10.2004 (Do);08:00:00;09:00:00;-6:30;Schwer gearbeitet...\n"));
}

void TestFlexWindow::weeklyPlanChoosesTheTargetOnKommt_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("hours");

    // 1 November 2004 is a Monday, so without the holiday the plan would give 8 hours; the
    // expected 0 shows that a holiday goes before the weekday. With the plan off the holiday
    // changes nothing and the 7.5 of the configuration stays.
    const QByteArray plan("[plan]\nenabled=true\nmo=8\ndi=8\nmi=8\ndo=8.5\nfr=5\nsa=0\nso=0\n[holidays]\nland=BY\n");
    QTest::newRow("plan off") << QByteArray() << QDate(2004, 10, 15) << "7.5";
    QTest::newRow("plan off on a holiday") << QByteArray("[holidays]\nland=BY\n") << QDate(2004, 11, 1) << "7.5";
    QTest::newRow("Thursday") << plan << QDate(2004, 10, 14) << "8.5";
    QTest::newRow("Friday") << plan << QDate(2004, 10, 15) << "5";
    QTest::newRow("Sunday") << plan << QDate(2004, 10, 17) << "0";
    QTest::newRow("Allerheiligen in BY") << plan << QDate(2004, 11, 1) << "0";
}

void TestFlexWindow::weeklyPlanChoosesTheTargetOnKommt()
{
    QFETCH(QByteArray, ini);
    QFETCH(QDate, date);
    QFETCH(QString, hours);

    // The row without settings writes no file at all, so it also covers a start where this test
    // has left none.
    if (!ini.isEmpty())
        writeIni(ini);
    // The target is picked on the click of "Kommt", so the date has to be set before it; the
    // window is started on the same day.
    f.clock->set(QDateTime(date, QTime(8, 0)));
    startWith(StempuhrFixture::defaultConfig);
    f.clickComeGo();
    QCOMPARE(f.child<QLineEdit>("LineEdit2")->text(), hours);
    // The day is measured against it and the configuration keeps it, as a typed target would be.
    QCOMPARE(f.configLines().at(0), hours.toLatin1());
    f.clock->setTime(QTime(16, 0));
    f.clickComeGo();
    // Expected overtime in minutes for eight hours of work: 8.5 gives 480 - 510 = -30, 5 gives
    // +180, 0 gives +480.
    const QByteArray expected = QByteArray::number(8 * 60 - int(hours.toDouble() * 60));
    const QByteArray record = f.readFile(QStringLiteral("times.csv"));
    QVERIFY2(record.contains(";08:00:00;16:00:00;"), record.constData());
    // Field 3 of a record is the overtime, after date, start and end. It is turned into minutes so
    // that the comparison does not depend on how the text is written.
    QCOMPARE(timeTextMinutes(QString::fromLatin1(record.split(';').at(3))), expected.toLongLong());
}

void TestFlexWindow::settingsPageRoundTrip()
{
    // A key the program does not use itself; saving must change single values and leave the rest
    // of the file as it was.
    writeIni("[other]\nkept=yes\n");
    f.writeFile(QStringLiteral("times.csv"), "30.09.2004 (Do);08:00:00;18:00:00;+2:30;vorher\n"
                                             "01.10.2004 (Fr);08:00:00;16:45:10;+1:15;Arbeit\n");
    startWith(StempuhrFixture::defaultConfig);
    f.window->openSettings();
    auto* dialog = f.window->findChild<Settings*>(QStringLiteral("mySettings"));
    WorkTimePage* page = dialog->workTimePage;
    QVERIFY(!page->planEnabled->isChecked());
    // planHours counts from 0 for Monday, so 4 is Friday, while hours() on a saved plan counts
    // from 1: planHours[4] here is hours(5) below.
    QCOMPARE(page->planHours[4]->text(), QStringLiteral("7.5"));
    QCOMPARE(page->openingBalance->text(), QStringLiteral("0:00"));
    QCOMPARE(page->land->currentData().toString(), QString());

    page->planEnabled->setChecked(true);
    // Typed with a comma, stored and shown again with a point. The emptied Saturday on the next
    // line is stored as "0", not as a missing value.
    page->planHours[4]->setText(QStringLiteral("5,5"));
    page->planHours[5]->clear();
    page->openingBalance->setText(QStringLiteral("-2:15"));
    page->openingDateEnabled->setChecked(true);
    page->openingDate->setDate(QDate(2004, 10, 1));
    // The land is picked by the code held as item data, not by its visible name, because the code
    // is what the settings file keeps.
    page->land->setCurrentIndex(page->land->findData(QStringLiteral("SN")));
    page->localCorpusChristi->setChecked(true);
    dialog->PushButton1->click();

    waitForBalance();
    // -2:15 + 1:15 = -1:00. The opening date now leaves out 30 September; with its +2:30 the
    // account would be +1:30.
    QCOMPARE(f.balanceText(), QStringLiteral("-1:00"));
    // Reads the file from disk through a store of its own, so the checks do not rest on what the
    // window still holds in memory.
    SettingsStore store(f.homePath(iniName()));
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    QCOMPARE(store.value(QStringLiteral("other/kept")).toString(), QStringLiteral("yes"));
    const FlexSettings saved = FlexSettings::fromStore(store);
    QVERIFY(saved.plans.first().enabled);
    QCOMPARE(saved.plans.first().hours(5), QStringLiteral("5.5"));
    QCOMPARE(saved.plans.first().hours(6), QStringLiteral("0"));
    QCOMPARE(saved.openingMinutes, -135);
    QCOMPARE(saved.openingDate, QDate(2004, 10, 1));
    QCOMPARE(saved.land, QStringLiteral("SN"));
    QVERIFY(saved.holidayOptions.localCorpusChristi);

    // Opened again, the page shows what was saved; a new start reads the same.
    f.window->openSettings();
    QCOMPARE(page->planHours[4]->text(), QStringLiteral("5.5"));
    QCOMPARE(page->openingBalance->text(), QStringLiteral("-2:15"));
    QVERIFY(page->openingDateEnabled->isChecked());
    QCOMPARE(page->land->currentData().toString(), QStringLiteral("SN"));
    // Only the community holidays of Saxony are offered.
    QVERIFY(!page->localCorpusChristi->isHidden());
    // isHidden() asks about the widget's own state, so the answer holds whether or not its
    // settings page is in front; isVisible() would be false for both boxes on a page behind
    // another.
    QVERIFY(page->bavarianAssumption->isHidden());
    f.window.reset();
    // start() takes no configuration text, so the new window runs on the files the first one left
    // behind.
    f.start();
    waitForBalance();
    QCOMPARE(f.balanceText(), QStringLiteral("-1:00"));

    // Saving the settings of a new window, its page never opened, keeps what is stored.
    QVERIFY(QMetaObject::invokeMethod(f.window.get(), "saveSettings"));
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    QCOMPARE(FlexSettings::fromStore(store).plans.first().hours(5), QStringLiteral("5.5"));
    QCOMPARE(FlexSettings::fromStore(store).land, QStringLiteral("SN"));
}

void TestFlexWindow::protectionIsSavedFromItsDate()
{
    startWith(StempuhrFixture::defaultConfig);
    f.window->openSettings();
    auto* dialog = f.window->findChild<Settings*>(QStringLiteral("mySettings"));
    ProtectionChooser* chooser = dialog->workTimePage->protection;
    dialog->ListBox1->setCurrentRow(3);
    // The row chosen in the list has to bring up the page with this chooser. isVisibleTo() tells
    // whether the widget would show inside the dialog, whatever the state of the dialog itself.
    QVERIFY(chooser->profile->isVisibleTo(dialog));
    chooser->profile->setCurrentText(QStringLiteral("Jugendliche"));
    chooser->from->setDate(QDate(2004, 11, 1));
    dialog->PushButton1->click();

    SettingsStore store(f.homePath(iniName()));
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    const ProtectionProfiles saved = FlexSettings::fromStore(store).protection;
    // The day before the chosen date keeps the old profile and the date itself has the new one: a
    // change starts on its date and does not reach back.
    QCOMPARE(saved.at(QDate(2004, 10, 31)), ProtectionProfiles::Profile::Adults);
    QCOMPARE(saved.at(QDate(2004, 11, 1)), ProtectionProfiles::Profile::Young);
    f.window->openSettings();
    QCOMPARE(chooser->history->text(), QStringLiteral("Erwachsene, ab 01.11.2004 Jugendliche"));
}

void TestFlexWindow::leavePageRoundTrip()
{
    // Entries have the form year:days and are valid from that year on, so 2000:28 still holds in
    // 2004. One day of leave in the log brings 28 down to 27, and it also credits 7:30 to the week
    // although its overtime is +0:00.
    writeIni("[leave]\nentitlement=2000:28\n");
    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);;;+0:00;Urlaub\n");
    startWith(StempuhrFixture::defaultConfig);
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: +0:00\nHeute: 0:00 gearbeitet, 0:00 Pause\n"
                                             "Woche: 7:30 von 37:30\nUrlaub übrig: 27 Tage"));
    f.window->openSettings();
    auto* dialog = f.window->findChild<Settings*>(QStringLiteral("mySettings"));
    LeavePage* page = dialog->leavePage;
    QCOMPARE(page->periodList->count(), 1);
    QCOMPARE(page->periodList->item(0)->text(), QStringLiteral("ab 2000: 28 Tage"));
    QVERIFY(!page->employedEnabled->isChecked());
    QCOMPARE(page->expiry->date().toString(QStringLiteral("dd.MM.")), QStringLiteral("31.03."));

    page->periodYear->setValue(2004);
    page->periodDays->setValue(25.5);
    page->addPeriod->click();
    page->periodYear->setValue(2030);
    page->addPeriod->click();
    // The list is in order of year: 2000, 2004, 2030. Row 2 is therefore the entry just added, and
    // removing it leaves the two that are checked.
    page->periodList->setCurrentRow(2);
    page->removePeriod->click();
    QCOMPARE(page->periodList->count(), 2);
    QCOMPARE(page->periodList->item(1)->text(), QStringLiteral("ab 2004: 25,5 Tage"));
    page->employedEnabled->setChecked(true);
    // A start within the clock's year cuts that year's leave to its share: 25.5 * 4 / 12 = 8.5.
    page->employedSince->setDate(QDate(2004, 8, 15));
    page->carryKept->setChecked(true);
    // Leave that is carried over without end has no expiry date, so the date field is locked.
    QVERIFY(!page->expiry->isEnabled());
    dialog->PushButton1->click();

    // Four full months of 25.5 days are 8.5, rounded up; one is taken.
    waitForBalance();
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: +0:00\nHeute: 0:00 gearbeitet, 0:00 Pause\n"
                                             "Woche: 7:30 von 37:30\nUrlaub übrig: 8 Tage"));
    SettingsStore store(f.homePath(iniName()));
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    // Stored with a point and separated by a space, whereas the list shows 25,5 with a comma.
    // Whole days are stored without decimals.
    QCOMPARE(store.value(QStringLiteral("leave/entitlement")).toString(), QStringLiteral("2000:28 2004:25.5"));
    QCOMPARE(store.value(QStringLiteral("leave/employedSince")).toString(), QStringLiteral("2004-08-15"));
    QCOMPARE(store.value(QStringLiteral("leave/carryKept")).toString(), QStringLiteral("true"));

    f.window->openSettings();
    QCOMPARE(page->periodList->count(), 2);
    QCOMPARE(page->employedSince->date(), QDate(2004, 8, 15));
    QVERIFY(page->carryKept->isChecked());
}

void TestFlexWindow::leavePageShowsAndSavesWhatIsInForce()
{
    startWith(StempuhrFixture::defaultConfig);
    f.window->openSettings();
    auto* dialog = f.window->findChild<Settings*>(QStringLiteral("mySettings"));
    LeavePage* page = dialog->leavePage;
    // Without an entry the law's 20 days of a five-day week are in force.
    QCOMPARE(page->periodList->count(), 0);
    QCOMPARE(page->periodDays->text(), QStringLiteral("20,0 Tage"));
    // Another year alone is no change.
    page->periodYear->setValue(2006);
    QCOMPARE(page->periodDays->value(), 20.0);
    dialog->PushButton1->click();
    SettingsStore store(f.homePath(iniName()));
    store.load();
    // The 20 days shown were only the default in force. Had saving written them down as an entry,
    // the page would have turned a default into a choice of the user.
    QCOMPARE(store.value(QStringLiteral("leave/entitlement")).toString(), QString());

    // Days changed and OK pressed without "Übernehmen" are saved as shown.
    f.window->openSettings();
    QCOMPARE(page->periodDays->value(), 20.0);
    page->periodDays->setValue(25);
    // The days are changed before the year on purpose of the check below: a new year normally
    // brings up the days in force for it, but it must not replace a number the user has just
    // typed.
    page->periodYear->setValue(2005);
    QCOMPARE(page->periodDays->value(), 25.0);
    dialog->PushButton1->click();
    waitForBalance();
    // Still 20 days, because the new entry starts in 2005 and the clock stands in 2004.
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: +0:00\nHeute: 0:00 gearbeitet, 0:00 Pause\n"
                                             "Woche: 0:00 von 37:30\nUrlaub übrig: 20 Tage"));
    store.load();
    QCOMPARE(store.value(QStringLiteral("leave/entitlement")).toString(), QStringLiteral("2005:25"));
    f.window->openSettings();
    QCOMPARE(page->periodList->item(0)->text(), QStringLiteral("ab 2005: 25 Tage"));
    // No entry starts in 2007, so the latest earlier one, 2005 with 25 days, is in force.
    page->periodYear->setValue(2007);
    QCOMPARE(page->periodDays->value(), 25.0);
}

void TestFlexWindow::halfDayBesideAStint()
{
    f.writeFile(QStringLiteral("times.csv"), "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Vormittag\n");
    startWith(StempuhrFixture::defaultConfig);
    // One answer for the one question: only the 14th already has a record. 0 agrees to enter the
    // absence beside it.
    f.boxes->answers << 0;
    enterAbsence(QDate(2004, 10, 14), QDate(2004, 10, 14), QStringLiteral("Urlaub"), true);
    enterAbsence(QDate(2004, 10, 15), QDate(2004, 10, 15), QStringLiteral("Urlaub"), true);
    // Beside the stint, half the target is the half day's credit; alone, it also owes the other half.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), QByteArray("14.10.2004 (Do);08:00:00;12:00:00;-3:30;Vormittag\n"
                                                                 "14.10.2004 (Do);;;+3:45;Urlaub (halber Tag)\n"
                                                                 "15.10.2004 (Fr);;;-3:45;Urlaub (halber Tag)\n"));
    // -3:30 + 3:45 - 3:45 = -3:30.
    QCOMPARE(f.balanceText(), QStringLiteral("-3:30"));
    // Thursday's morning and two half days' credits; today's work is the morning alone.
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: -3:30\nHeute: 4:00 gearbeitet, 0:00 Pause\n"
                                             "Woche: 11:30 von 37:30\nUrlaub übrig: 19 Tage"));
}

void TestFlexWindow::absenceAndStintInEitherOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("halfDay");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QByteArray>("log");

    // 08:00-10:00 at 7.5 hours: the day sums to 2:00 + the kind's credit - 7:30 in either order
    // (Krank and Urlaub +2:00, a Gleittag -5:30, half a day of leave -1:45, half a Gleittag -5:30).
    const QByteArray stint = "14.10.2004 (Do);08:00:00;10:00:00;";
    const QByteArray job = ";Schwer gearbeitet...\n";
    // An absence is a record with empty start and end fields; the overtime and the kind follow as
    // in any other line.
    const auto absence = [](const char* overtime, const char* kind) {
        return "14.10.2004 (Do);;;" + QByteArray(overtime) + ";" + kind + "\n";
    };
    // "kind" is the entry to pick in the dialog and "job" the text the log gets for it, which
    // differs for half days. "before" is the overtime of the absence entered before the stint's
    // record exists, "after" the one entered beside it.
    struct Row {
        const char* kind;
        bool halfDay;
        const char* job;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"Krank", false, "Krank", "+0:00", "+7:30"},
        {"Urlaub", false, "Urlaub", "+0:00", "+7:30"},
        {"Gleittag", false, "Gleittag", "-7:30", "+0:00"},
        {"Urlaub", true, "Urlaub (halber Tag)", "-3:45", "+3:45"},
        {"Gleittag", true, "Gleittag (halber Tag)", "-7:30", "+0:00"},
    };
    for (const Row& row : rows) {
        const QByteArray name(row.job);
        // Entered first, the absence owes the day's target and the stint adds its two hours.
        const QByteArray absenceFirst = absence(row.before, row.job) + stint + "+2:00" + job;
        QTest::newRow(name + ", absence first")
            << QString::fromUtf8(row.kind) << row.halfDay << "before" << absenceFirst;
        // The stint is written only when it ends, so an absence entered meanwhile comes first in
        // the file, and the log is the same as for the absence entered before.
        QTest::newRow(name + ", while the stint runs")
            << QString::fromUtf8(row.kind) << row.halfDay << "during" << absenceFirst;
        // The stint alone owes the target, 2:00 - 7:30 = -5:30, and the absence adds only its
        // credit. For half a day of leave -5:30 + 3:45 = -1:45, the same as -3:45 + 2:00 the other
        // way round.
        QTest::newRow(name + ", stint first") << QString::fromUtf8(row.kind) << row.halfDay << "after"
                                              << stint + "-5:30" + job + absence(row.after, row.job);
    }
}

// The absence's record holds the day's share like every other record, and a running stint counts an
// absence entered for its day: the day's sum does not depend on the order of entry.
void TestFlexWindow::absenceAndStintInEitherOrder()
{
    QFETCH(QString, kind);
    QFETCH(bool, halfDay);
    QFETCH(QString, order);
    QFETCH(QByteArray, log);

    startWith(StempuhrFixture::defaultConfig);
    // Needed for the order "after", where the day already has a record when the absence is
    // entered.
    f.boxes->answers << 0;
    const QDate day(2004, 10, 14);
    // The three ifs are the three possible moments, before, between and after the two clicks;
    // exactly one of them applies in a row.
    if (order == QLatin1String("before"))
        enterAbsence(day, day, kind, halfDay);
    f.clock->set(QDateTime(day, QTime(8, 0)));
    f.clickComeGo();
    if (order == QLatin1String("during"))
        enterAbsence(day, day, kind, halfDay);
    f.clock->set(QDateTime(day, QTime(10, 0)));
    f.clickComeGo();
    if (order == QLatin1String("after"))
        enterAbsence(day, day, kind, halfDay);
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
}

AbsenceDialog* TestFlexWindow::enterAbsence(const QDate& from, const QDate& to, const QString& kind, bool halfDay)
{
    QAction* action = nullptr;
    // The action is found by its visible text, including the "&" of its shortcut, so a new wording
    // of the menu entry has to be followed here.
    for (QAction* a : f.window->actions()) {
        if (a->text() == QStringLiteral("&Abwesenheit eintragen..."))
            action = a;
    }
    Q_ASSERT(action);
    // trigger() has to return while the dialog is still open, since the fields are filled in
    // afterwards. A dialog running its own event loop would hold the test here.
    action->trigger();
    auto* dialog = f.window->findChild<AbsenceDialog*>();
    Q_ASSERT(dialog);
    dialog->fromEdit->setDate(from);
    dialog->toEdit->setDate(to);
    dialog->kindBox->setCurrentText(kind);
    dialog->halfDayBox->setChecked(halfDay);
    // Stands for pressing OK; the records are written as a result of it, so the callers can read
    // the log straight after this function.
    dialog->accept();
    return dialog;
}

void TestFlexWindow::absencesAreRecordsTheTableReadsBack()
{
    writeIni("[holidays]\nland=BY\n");
    startWith(StempuhrFixture::defaultConfig);
    // Monday 25 October to Tuesday 2 November 2004: a weekend and Allerheiligen lie between.
    enterAbsence(QDate(2004, 10, 25), QDate(2004, 11, 2), QStringLiteral("Urlaub"));
    enterAbsence(QDate(2004, 11, 3), QDate(2004, 11, 3), QStringLiteral("Gleittag"));
    // Nine days from Monday to the Tuesday after give six records: Saturday 30, Sunday 31 and the
    // holiday on Monday 1 November get none. Leave costs no overtime, the Gleittag costs the day's
    // 7:30.
    const QByteArray expected = "25.10.2004 (Mo);;;+0:00;Urlaub\n"
                                "26.10.2004 (Di);;;+0:00;Urlaub\n"
                                "27.10.2004 (Mi);;;+0:00;Urlaub\n"
                                "28.10.2004 (Do);;;+0:00;Urlaub\n"
                                "29.10.2004 (Fr);;;+0:00;Urlaub\n"
                                "02.11.2004 (Di);;;+0:00;Urlaub\n"
                                "03.11.2004 (Mi);;;-7:30;Gleittag\n";
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), expected);
    QVERIFY(f.boxes->requests.isEmpty());
    // The Gleittag lies nearly three weeks after the clock's day and counts at once: the balance
    // takes in future records too.
    QCOMPARE(f.balanceText(), QStringLiteral("-7:30"));
    // The leave lies in later weeks.
    QCOMPARE(statusToolTip(), QStringLiteral("Gleitzeitkonto: -7:30\nHeute: 0:00 gearbeitet, 0:00 Pause\n"
                                             "Woche: 0:00 von 37:30\nUrlaub übrig: 14 Tage"));

    f.window->showTable();
    auto* table = f.window->findChild<StatTable*>(QStringLiteral("table"));
    QAbstractItemModel* model = table->TableMain->model();
    const QList<QByteArray> lines = expected.split('\n');
    // Seven records; the text ends with a line break, so split() gives an empty eighth piece that
    // must not be compared. The five cells joined by semicolons have to give back the line of the
    // file exactly, empty times included.
    for (int row = 0; row < 7; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << model->index(row, column).data().toString();
        QCOMPARE(cells.join(QLatin1Char(';')), QString::fromLatin1(lines.at(row)));
    }
    QCOMPARE(table->LineEditOverTimes->text(), QStringLiteral("-7:30"));
    // Saved by the table, the file stays as it was.
    QVERIFY(table->saveToFile());
    // Only the beginning is compared, as long as the expected text, so the check covers the seven
    // records and not what may follow them.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")).left(expected.size()), expected);
}

void TestFlexWindow::absenceOnARecordedDayAsksFirst_data()
{
    // The number is the place of the chosen button in the question, counted from 0.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("added");

    // Beside the morning's four hours the sick day adds its credit: the day counts 4:00 + 7:30 - 7:30.
    QTest::newRow("yes") << 0 << QByteArray("13.10.2004 (Mi);;;+0:00;Krank\n14.10.2004 (Do);;;+7:30;Krank\n");
    QTest::newRow("leave those days out") << 1 << QByteArray("13.10.2004 (Mi);;;+0:00;Krank\n");
    // Cancelling drops the whole entry, the free 13th included, whereas leaving days out still
    // writes that one.
    QTest::newRow("cancel") << 2 << QByteArray();
}

void TestFlexWindow::absenceOnARecordedDayAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, added);

    const QByteArray log = "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Arbeit\n";
    f.writeFile(QStringLiteral("times.csv"), log);
    startWith(StempuhrFixture::defaultConfig);
    f.boxes->answers << answer;
    // Two days of which only the second has a record. The question must name that day and not the
    // free one, so that the user sees what the answer is about.
    enterAbsence(QDate(2004, 10, 13), QDate(2004, 10, 14), QStringLiteral("Krank"));
    QCOMPARE(f.boxes->captions(), QStringList({"Abwesenheit eintragen"}));
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral("14.10.2004 (Do)")));
    QVERIFY(!f.boxes->requests.first().text.contains(QStringLiteral("13.10.2004")));
    // The old line stays unchanged and in front whatever the answer; an absence is added to a
    // recorded day and never replaces its stint.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log + added);
}

// Supplies main() with the application object that widgets need and runs the private slots. The
// include of the moc file has to follow because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestFlexWindow)
#include "tst_flexwindow.moc"
