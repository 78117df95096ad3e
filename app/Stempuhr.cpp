/*
 * Runs the main window: it builds the helpers, decides at start what becomes of a day left
 * running, and then starts, watches and ends the working day. The arrival and the times worked
 * live in workClock, the stored come time in config, and clockRunning tells whether a day is on.
 * TickScheduler drives timer_signal(), which refreshes the display, asks about a sleep of the
 * machine and stops the day at its limit. Decisions come from DayDecisions and DayQuestions as a
 * Step, which carryOut() puts into effect. Ending a day writes its record before the configuration
 * is marked as stopped.
 */
#include "Stempuhr.h"

#include "AccountKeeper.h"
#include "AutoStop.h"
#include "Clock.h"
#include "ConfigurationKeeper.h"
#include "ConflictKeeper.h"
#include "DayDecisions.h"
#include "DayDisplay.h"
#include "DayQuestions.h"
#include "DayRecord.h"
#include "DayWriter.h"
#include "FlexSettings.h"
#include "JournalWarning.h"
#include "MainMenus.h"
#include "MainWindowAccessible.h"
#include "MessageBox.h"
#include "MiniButton.h"
#include "MonthViewHolder.h"
#include "RecordedDay.h"
#include "RunningDay.h"
#include "SettingsCheck.h"
#include "SettingsDialogKeeper.h"
#include "StatTable.h"
#include "TickScheduler.h"
#include "Trace.h"
#include "WaylandMiniNote.h"
#include "WorkClock.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>

// The order of construction matters. The account has to exist before connectActions() uses it as a
// receiver, and the configuration has to be loaded before the mini button's corner, the work clock
// and the display take values from it. The decision about an unfinished day comes last, because it
// may start, resume or record a day and then needs the display, the day writer and the ticks.
Stempuhr::Stempuhr(const Clock& clock, QWidget* parent, const QString& name, Qt::WindowFlags f)
    : QWidget(parent, f)
    , clock(clock)
    , dayState(clock)
{
    MainWindowAccessible::install();
    setObjectName(name.isEmpty() ? QStringLiteral("Stempuhr") : name);
    setAccessibleDescription(tr("Kommt und Geht, Uhrzeit, Anteil der Tagessollzeit und Überstunden"));
    resize(310, 130);
    setWindowTitle(tr("Stempuhr 0.7"));
    configKeeper = new ConfigurationKeeper(dayState, this);
    settings = std::make_unique<SettingsDialogKeeper>(this);
    statTable = new StatTable(this, QStringLiteral("table"), false);
    statTable->rememberRemovals(clock);
    // Size and corner are only starting values here; setPosition() is called with the configured
    // corner once the configuration is loaded.
    miniButton =
        new MiniButton(this, QStringLiteral("mini"), true, 17, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, 0);
    account = new AccountKeeper(clock, config, this);
    monthView = new MonthViewHolder(clock, config, this);

    gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(2, 2, 2, 2);

    menus = std::make_unique<MainMenus>(this, gridLayout);
    connectActions();
    loadConfigFile();
    conflicts = new ConflictKeeper(clock, config, this);
    // Before the day is continued: a copy may hold today's records. The watch begins after the first frame.
    conflicts->merge();
    journalWarning = std::make_unique<JournalWarning>(this);
    dayWriter = new DayWriter(clock, config, conflicts, account, this);
    miniButton->setPosition(20, config.corner());
    workClock = std::make_unique<WorkClock>(clock, config.hoursPerDay);
    // The hours field is given the about action's shortcut to pass on, so the menus must have been
    // created before.
    display = std::make_unique<DayDisplay>(this, gridLayout, menus->actions().comeGo, miniButton,
                                           menus->actions().about->shortcut(), config.hoursPerDay, *workClock);
    account->load(menus->bar(), display->balanceWidgets(), miniButton);
    account->rereadWhenHidden(statTable);
    connect(account, &AccountKeeper::balanceChanged, this, &Stempuhr::showBalance);
    // An absence may have been entered for today; a running day then has to count the new record
    // too.
    connect(account, &AccountKeeper::absencesRecorded, this, [this] {
        if (clockRunning)
            continueDay();
    });
    // The balance follows every change of the log (a day recorded, an absence, the table saved), so
    // an open month view follows it too.
    connect(account, &AccountKeeper::balanceChanged, monthView, &MonthViewHolder::refresh);
    conflicts->follow(account, statTable);
    // A running day shows the records of the day that a copy brought while it ran.
    connect(conflicts, &ConflictKeeper::logChanged, this, [this] {
        if (clockRunning)
            continueDay();
    });

    ticks = new TickScheduler(clock, *this);
    connect(ticks, &TickScheduler::due, this, &Stempuhr::timer_signal);
    ticks->start();

    decideAtStartUp();
}

Stempuhr::~Stempuhr() = default;

void Stempuhr::connectActions()
{
    const MainMenus::Actions& actions = menus->actions();
    connect(actions.comeGo, &QAction::triggered, this, &Stempuhr::button_clicked);
    connect(actions.exit, &QAction::triggered, this, &Stempuhr::exitProgram);
    connect(actions.settings, &QAction::triggered, this, &Stempuhr::openSettings);
    connect(actions.mini, &QAction::triggered, this, &Stempuhr::minimizeMe);
    connect(actions.table, &QAction::triggered, this, &Stempuhr::showTable);
    connect(actions.month, &QAction::triggered, this, &Stempuhr::showMonthView);
    connect(actions.year, &QAction::triggered, this, [this] {
        if (!monthView->showYear())
            reportMissingLog();
    });
    connect(actions.absence, &QAction::triggered, account, &AccountKeeper::enterAbsence);
    connect(actions.about, &QAction::triggered, this, &Stempuhr::showAbout);
}

void Stempuhr::showAbout()
{
    MessageBox::information(this, tr("Über Stempuhr"), tr("Stempuhr 0.7"));
}

// Collects what is known about a day still marked as running and lets DayDecisions judge it.
// Without such a day the facts keep their defaults. The last record of the log is among them,
// because a day may have been recorded without its end reaching the configuration.
void Stempuhr::decideAtStartUp()
{
    DayDecisions::Facts facts;
    if (config.isRunning()) {
        const RunningDay state = dayState.read();
        const DayRecord last = DayRecord::lastIn(config.logFileName, config.separator);
        facts = {true, config.comeTime, state, last.date, last.comeTime, clock.currentDateTime(), autoStopLimit()};
    }
    const DayDecisions::Step step = DayDecisions::atStart(facts);
    // The work clock must hold the old day before the question is asked and carried out, since
    // carryOut() may write a record from it.
    if (step.countDay) {
        workClock->resume(display->hours(), step.day.arrival());
        continueDay();
    }
    carryOut(DayQuestions::answer(this, step, autoStopLimit(), clock));
}

// Puts a decision into effect; each flag is independent, and the order of the steps carries the
// meaning. The old day is recorded while workClock still holds it, and closed in the configuration
// before another stint begins.
void Stempuhr::carryOut(const DayDecisions::Step& step)
{
    if (step.halt)
        haltClock();
    if (step.record) {
        goTime = DayDecisions::goText(step.recordEnd);
        dayWriter->write(*workClock, step.recordEnd, goTime, step.recordCause);
    }
    if (step.close)
        updateConfig(0);
    // A halted day shows Kommt once it is closed, before any new stint.
    if (step.halt)
        showComeGoButton(false);
    // Set before resumeDay(), which falls back on this text when the day has no valid state, but
    // stored only afterwards, because updateConfig() also saves the arrival that resumeDay() puts
    // into workClock.
    if (!step.newComeTime.isEmpty())
        config.comeTime = step.newComeTime;
    if (step.resume)
        resumeDay(step.day);
    if (!step.newComeTime.isEmpty())
        runningDayStored = updateConfig(1);
    // A normal start depends on the auto-start setting; a new stint was decided on and starts
    // regardless of it.
    if (step.startNormally && config.autoStart())
        startClock();
    if (step.newStint)
        startClock();
}

// Unlike startClock(), this keeps the come time and the hours as they are and stores no
// configuration; it only sets the clock to the old arrival and brings display and ticks into the
// running state.
void Stempuhr::resumeDay(const RunningDay& day)
{
    MessageBox::information(this, tr("Stempuhr wurde unterbrochen"), tr("Die Zeitmessung wird fortgesetzt"));

    clockRunning = true;
    if (day.isValid())
        workClock->resume(display->hours(), day.arrival());
    else
        restoreArrival();
    continueDay();
    dayState.seenAt(clock.currentMSecsSinceEpoch());
    display->lockHours(true);
    ticks->start();
    showComeGoButton(true);
}

// The machine slept since the last tick. Returns whether the day goes on.
bool Stempuhr::askAfterSleep(qint64 suspendedMsecs)
{
    // Ticks can arrive while the question is open. The flag makes timer_signal() return early, so
    // that no second question appears and no auto-stop interferes.
    askingAboutGap = true;
    const DayDecisions::Step step =
        DayQuestions::afterSleep(this, workClock->arrivalMoment(), suspendedMsecs, autoStopLimit(), clock);
    askingAboutGap = false;
    carryOut(step);
    return step.goesOn;
}

// A day without its state file runs from the configuration's come time, read as it always was; one
// that gives no time of day is said, with the time it is taken for.
void Stempuhr::restoreArrival()
{
    // Done before the check, because the message quotes the arrival that was taken for the
    // unreadable text.
    workClock->restoreTimeOfDay(display->hours(), config.comeTime);
    if (WorkClock::readsArrival(config.comeTime))
        return;
    MessageBox::information(this, tr("Kommt-Zeit nicht lesbar"),
                            tr("Die Kommt-Zeit \"%1\" in der Konfigurationsdatei kann nicht gelesen werden.\n"
                               "Der Tag läuft seit %2.")
                                .arg(config.comeTime, workClock->arrival().toString(QStringLiteral("HH:mm:ss"))));
}

// A Kommt on a day that has records continues it: the window and the next record count them.
void Stempuhr::continueDay()
{
    RecordedDay::continueOn(*workClock, config.logFileName, config.separator, account->settings(),
                            clock.currentDateTime());
}

void Stempuhr::button_clicked()
{
    if (clockRunning)
        go();
    else
        startClock();
}

// The field gets the hours valid for today first, since both the work clock and the configuration
// take them from there. The come time is read from the clock after its restart, and the field is
// locked only when everything has been taken over.
void Stempuhr::startClock()
{
    display->setHours(account->hoursFor(clock.currentDateTime(), display->hours()));
    clockRunning = true;
    workClock->restart(display->hours());
    continueDay();
    display->lockHours(true);
    display->clearProgress();
    config.comeTime = workClock->nowText();
    config.hoursPerDay = display->hours();
    // A day started with the program is stored right after the first frame (finishStartUp()).
    storePending = !startedUp;
    // The result is kept for the exit: a day whose beginning could not be stored must not be left
    // running there.
    if (startedUp)
        runningDayStored = updateConfig(1);
    ticks->start();
    showComeGoButton(true);
}

void Stempuhr::finishStartUp()
{
    startedUp = true;
    ticks->watchClock();
    conflicts->watch();
    account->readLog();
    // The day may have ended before this runs. stopClock() has then stored it as closed, and
    // storing it now would mark it as running again.
    if (storePending && clockRunning)
        runningDayStored = updateConfig(1);
    storePending = false;
}

// Stops without recording or storing anything. The arrival stays in workClock, so a record can
// still be written afterwards, with an end chosen by the caller.
void Stempuhr::haltClock()
{
    clockRunning = false;
    ticks->stop();
    display->lockHours(false);
}

// Ends the day at a moment fixed once in stopMoment. The text for the record is taken from the
// same moment, and the auto-stop notice uses it later, so the two agree.
void Stempuhr::stopClock()
{
    haltClock();
    // A look that comes late (a frozen program, a wall clock set ahead) still ends the day at the limit.
    stopMoment = AutoStop::recordEnd(*workClock, autoStopLimit(), clock.currentDateTime());
    goTime = stopMoment.time().toString(QStringLiteral("HH:mm:ss"));
    // The record first: a crash between the two leaves a running day that the next start finds recorded.
    writeDayToFile();
    updateConfig(0);
}

// Ends the day in a window that stays open; the exit calls stopClock() directly, as it needs no
// new button text.
void Stempuhr::go()
{
    stopClock();
    showComeGoButton(false);
}

void Stempuhr::showComeGoButton(bool running)
{
    display->showRunning(running);
    announceStatus();
}

// Takes texts from the display, so it belongs after the calls that update them.
void Stempuhr::announceStatus()
{
    emit statusShown(display->status(*workClock, clockRunning, account->settings().dayRule(),
                                     SettingsCheck::autoStopMinutes(config.autoStopHours)));
}

// One look at the clock. Without a running day it only refreshes the idle texts. With one, a long
// sleep is settled first, then the day is saved as seen and shown, and finally the limit is
// checked. Only a day that goes on past all this schedules its next tick, which also depends on
// when the state needs its next refresh.
void Stempuhr::timer_signal()
{
    if (!clockRunning) {
        display->showIdle();
        // Past midnight the tooltips' "Heute" is the new day's.
        showBalance();
        announceStatus();
        return;
    }
    if (askingAboutGap)
        return;
    const qint64 suspended = ticks->look().suspendedMsecs;
    if (DayDecisions::asksAfterSleep(workClock->arrivalMoment(), suspended)) {
        // When the day does not go on, carryOut() has already halted, recorded or restarted as
        // decided, so nothing of this tick may follow.
        if (!askAfterSleep(suspended))
            return;
        // The question may have stood open for long; that time is no new gap.
        ticks->restartWatch();
    }
    dayState.refresh(workClock->arrivalMoment(), clock.currentMSecsSinceEpoch());
    display->showProgress(*workClock, config.comeTime);
    showBalance();
    announceStatus();
    if (AutoStop::isDue(*workClock, autoStopLimit())) {
        // Set before go(), which writes the record through writeDayToFile() and passes no cause
        // itself. The notice in turn has to wait until go() has set stopMoment.
        dayWriter->setNextCause(QStringLiteral("Automatischer Stopp"));
        go();
        MessageBox::information(this, tr("Auto-Stop wurde ausgelöst!"),
                                AutoStop::notice(stopMoment, clock.currentDateTime()));
        return;
    }
    ticks->scheduleAfter(*workClock, autoStopLimit(), dayState.nextRefresh());
}

// The limit as a whole number, shared by the checks and questions; announceStatus() hands on the
// value without this truncation.
int Stempuhr::autoStopLimit() const
{
    return WorkClock::truncated(SettingsCheck::autoStopMinutes(config.autoStopHours));
}

void Stempuhr::openSettings()
{
    settings->open(config, *account);
}

// The dialog's values go into config first, because everything after that reads from there. Copies
// of the log are merged before it is read again, so that the account counts their records as well.
// The day's running state is stored unchanged; false means the configuration could not be written.
bool Stempuhr::saveSettings()
{
    settings->takeOver(config, *account);
    display->setHours(config.hoursPerDay);
    workClock->restore(display->hours(), config.comeTime);
    account->saveSettings(settings->dialog());
    conflicts->watch();
    conflicts->merge();
    account->readLog();
    ticks->tickSoon();
    return updateConfig(clockRunning ? 1 : 0);
}

// A null pointer tells the account that no day is running; workClock itself still holds the last
// one.
void Stempuhr::showBalance()
{
    account->show(clockRunning ? workClock.get() : nullptr);
}

void Stempuhr::minimizeMe()
{
    hide();
    qCDebug(stempuhrTrace, "Switch to miniMode...");
    miniButton->show();
    WaylandMiniNote::tellOnce(miniButton, QGuiApplication::platformName());
}

void Stempuhr::showTable()
{
    // Set on each opening, since the settings may have changed the log's name or separator in the
    // meantime.
    statTable->setFileName(config.logFileName);
    statTable->setSeparator(config.separator);
    if (statTable->loadFromFile()) {
        statTable->show();
        return;
    }
    // A refused file is not a missing one, so the advice to record a day first would be wrong for
    // it.
    if (statTable->fileRefused())
        return;
    reportMissingLog();
}

void Stempuhr::showMonthView()
{
    if (!monthView->show())
        reportMissingLog();
}

void Stempuhr::reportMissingLog()
{
    MessageBox::information(this, tr("Protokolldatei nicht gefunden!"),
                            tr("Du musst zuerst eine 'Kommt/Geht'-Sequenz aufzeichnen."), {tr("OK")});
}

// Settles the running day according to the exit mode and then quits. With no day running,
// KeepRunning simply means that there is nothing to do. Cancelling the question is the one way
// back into the program: it returns before anything is saved or ended.
void Stempuhr::exitProgram()
{
    qCDebug(stempuhrTrace, "Exit Stempuhr...");
    switch (clockRunning ? DayDecisions::atExit(config.exitMode(), runningDayStored)
                         : DayDecisions::AtExit::KeepRunning) {
    case DayDecisions::AtExit::RecordUnstored:
        MessageBox::information(
            this, tr("Stempuhr beendet sich"),
            tr("Der Beginn des Tages konnte nicht in der Konfigurationsdatei gespeichert "
               "werden.\nDamit er nicht verloren geht, wird der Tag jetzt in die Protokolldatei eingetragen."));
        stopClock();
        break;
    case DayDecisions::AtExit::Record:
        stopClock();
        break;
    case DayDecisions::AtExit::Ask: {
        const int answer = MessageBox::information(
            this, tr("Stempuhr beendet sich"), tr("Soll die Zeit angehalten und der Tag gespeichert werden?\n"),
            {tr("&Ja"), tr("&Nein, Zeit weiterlaufen lassen"), tr("&Abbrechen")}, 0, 2);
        if (answer == 2)
            return;
        // A tick may have stopped the clock automatically while the question was open.
        if (answer == 0 && clockRunning)
            stopClock();
        break;
    }
    case DayDecisions::AtExit::KeepRunning:
        break;
    }
    // Still true only if the day was left running; its arrival is saved so that the next start can
    // pick it up.
    if (clockRunning)
        dayState.save(workClock->arrivalMoment());
    quitApplication();
}

void Stempuhr::saveForSessionEnd()
{
    if (!clockRunning)
        return;
    // Nobody can answer a question now: a day that an exit would record is recorded, any other saved.
    const DayDecisions::AtExit atExit = DayDecisions::atExit(config.exitMode(), runningDayStored);
    // Calls go() and not stopClock(), because this function does not quit by itself: the button
    // has to fit if the window stays. The case that would ask falls to the other branch and saves
    // the day as running.
    if (atExit == DayDecisions::AtExit::Record || atExit == DayDecisions::AtExit::RecordUnstored)
        go();
    else
        dayState.save(workClock->arrivalMoment());
}

void Stempuhr::endSession()
{
    saveForSessionEnd();
    quitApplication();
}

void Stempuhr::quitApplication()
{
    QCoreApplication::exit(0);
}

// The event is refused in every case, so that the window stays when the user cancels. If not,
// exitProgram() ends the event loop itself.
void Stempuhr::closeEvent(QCloseEvent* event)
{
    event->ignore();
    exitProgram();
}

bool Stempuhr::loadConfigFile()
{
    return configKeeper->load(config);
}

// Any value but 0 stores the day as running, 0 as stopped. The arrival is taken from workClock, so
// the clock must be set before this is called.
bool Stempuhr::updateConfig(int _type)
{
    return configKeeper->store(config, _type != 0, workClock->arrivalMoment());
}

// Relies on stopMoment and goTime, which stopClock() sets just before. No cause is passed; the
// auto-stop announces its own through setNextCause().
bool Stempuhr::writeDayToFile()
{
    return dayWriter->write(*workClock, stopMoment, goTime);
}
