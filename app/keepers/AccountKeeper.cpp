/*
 * Joins the flexitime account, the log and the widgets that show them, and writes absences into
 * the log. load() has to come before the first show(), because it stores the widgets the display
 * is built on, and show() does nothing until the account knows its balance. Since show() may run
 * at every tick, the week and the leave line are cached. The week is read anew after a recorded
 * day, saved settings, a changed log or a new day; the leave line is counted anew after a changed
 * balance or a new date.
 */
#include "AccountKeeper.h"

#include "AbsenceDays.h"
#include "AbsenceDialog.h"
#include "AbsenceEntry.h"
#include "BalanceDisplay.h"
#include "Clock.h"
#include "ConfigFile.h"
#include "Configuration.h"
#include "DayRecord.h"
#include "DesktopOptions.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "LeavePage.h"
#include "LeaveSettings.h"
#include "LeaveStatus.h"
#include "MessageBox.h"
#include "PublicHolidays.h"
#include "RecordedDay.h"
#include "RunningDay.h"
#include "Settings.h"
#include "SettingsCheck.h"
#include "SettingsReader.h"
#include "TimesheetName.h"
#include "WorkClock.h"
#include "WorkTimePage.h"

#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>

AccountKeeper::AccountKeeper(const Clock& clock, const Configuration& config, QWidget* window)
    : QObject(window)
    , clock(clock)
    , config(config)
    , window(window)
    , account(new FlexAccount(SettingsStore::defaultPath(), this))
{
    // Connected before the signal is passed on: Qt calls receivers in connection order, so a
    // listener that calls show() in response already finds the leave marked for a new count.
    connect(account, &FlexAccount::balanceChanged, this, [this] { leaveDay = QDate(); });
    connect(account, &FlexAccount::balanceChanged, this, &AccountKeeper::balanceChanged);
}

void AccountKeeper::load(QMenuBar* menuBar, const QList<QWidget*>& tipped, MiniButton* miniButton)
{
    tellSettingsProblems(account->loadSettings() == SettingsStore::Status::Broken);
    shownOn = {menuBar, tipped, miniButton};
}

// One box at the start, whatever is wrong in either file.
void AccountKeeper::tellSettingsProblems(bool unreadable)
{
    SettingsStore store(account->settingsPath());
    store.load();
    // The reader gathers wrong values while each group is read. The reads below run only for that;
    // what they return is dropped here.
    SettingsReader reader(store);
    reader.checkConfiguration(config, ConfigFile::defaultPath());
    FlexSettings::read(reader);
    LeaveSettings::read(reader);
    DesktopOptions::read(reader);
    reader.checkWindowRects();
    QStringList said;
    if (unreadable)
        said << tr("Die Datei %1 kann nicht gelesen werden.\nEs gelten: Wochenplan aus, Übertrag 0.")
                    .arg(account->settingsPath());
    if (!reader.wrongValues().isEmpty())
        said << reader.report();
    if (!said.isEmpty())
        MessageBox::information(window, unreadable ? tr("Einstellungen nicht lesbar") : tr("Einstellungen ungültig"),
                                said.join(QStringLiteral("\n\n")));
}

void AccountKeeper::rereadWhenHidden(QWidget* watched)
{
    watched->installEventFilter(this);
}

bool AccountKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        readLog();
    // The hide event is only observed, not consumed, so the watched widget still handles it.
    return QObject::eventFilter(watched, event);
}

void AccountKeeper::readLog()
{
    account->startReadingLog(config.logFileName, config.separator, config.hoursPerDay);
}

void AccountKeeper::show(const WorkClock* runningDay)
{
    if (!account->isBalanceKnown())
        return;
    // Made with the first balance, which comes after the window's first frame: until then it would be empty.
    // The free end of the menu bar shows the account without taking room from the day's widgets.
    if (!display)
        display = new BalanceDisplay(shownOn.menuBar, shownOn.tipped, shownOn.miniButton);
    display->show(account->balance().total(), accountLines(runningDay), runningDay,
                  SettingsCheck::autoStopMinutes(config.autoStopHours));
}

QStringList AccountKeeper::accountLines(const WorkClock* runningDay)
{
    QStringList lines = weekLines(runningDay);
    lines << leaveLeft();
    const int undated = account->balance().undatedCount();
    if (undated > 0)
        lines << FlexStatus::undatedLine(undated);
    return lines;
}

QStringList AccountKeeper::weekLines(const WorkClock* runningDay)
{
    // Without a running day, or with one whose arrival is invalid, the present moment decides
    // which day and week are shown.
    const QDateTime now = clock.currentDateTime();
    // A running day counts where it began (a night shift stays the day before), on the wall clock of
    // now as its earlier records are found.
    const QDateTime from = runningDay && runningDay->arrivalMoment().isValid()
                               ? RunningDay::inZoneOf(runningDay->arrivalMoment(), now)
                               : now;
    const QDate today = settings().dayRule().dayOfArrival(from.date(), from.time());
    // The account is read anew at every tick; the week only when the log or the day changed.
    const QFileInfo log(config.logFileName);
    // The day belongs to the stamp because it can change while the log does not. Size and time are
    // both compared: a rewrite of equal length still shows by its time.
    const WeekStamp stamp{today, log.size(), log.lastModified()};
    if (!recordedWeek || !(weekStamp == stamp)) {
        weekStamp = stamp;
        recordedWeek = RecordedDay::week(config.logFileName, config.separator, settings(), config.hoursPerDay, today,
                                         now.timeZone());
    }
    // The running day goes into a copy, so the cached week keeps recorded days only and the next
    // tick starts from them again.
    WeekSummary week = *recordedWeek;
    if (runningDay)
        week.setRunningDay(today, runningDay->dayUntil(runningDay->stintMinutes()), runningDay->target());
    return week.toolTipLines(now.timeZone());
}

QString AccountKeeper::leaveLeft()
{
    // Counted again only when the log changed or a day began, not at every tick.
    const QDate today = clock.currentDate();
    // A null leaveDay, as left by a changed balance, never equals the valid current date and so
    // forces a new count.
    if (leaveDay != today) {
        leaveDay = today;
        leaveLine = LeaveStatus::leftLine(account->leave().year(today.year(), today));
        // The year's holidays count in its leave and in the day's target; outside the calendar none can.
        if (!PublicHolidays::knowsYear(today.year()))
            leaveLine += QLatin1Char('\n') + PublicHolidays::unknownYearText(today.year());
    }
    return leaveLine;
}

void AccountKeeper::recorded(const DayRecord& record)
{
    // Dropped outright instead of relying on the stamp, which could still match if size and file
    // time happen to be unchanged. The account gets the record directly, without a new reading of
    // the log being started here.
    recordedWeek.reset();
    account->addRecord(record.dateText(), record.comeTime, record.goTime, record.overtime, record.job);
}

QString AccountKeeper::hoursFor(const QDateTime& arrival, const QString& hours) const
{
    return account->settings().hoursAt(arrival, hours);
}

const FlexSettings& AccountKeeper::settings() const
{
    return account->settings();
}

void AccountKeeper::fillSettings(Settings& dialog) const
{
    dialog.workTimePage->fill(account->settings());
    // The function given to the page holds its own copy of the leave data, so it does not depend
    // on the account's object when it is called later.
    dialog.leavePage->fill(account->leavePolicy(),
                           [leave = account->leave()](int year) { return leave.legalMinimum(year); });
    dialog.LineEditName->setText(TimesheetName::load());
}

void AccountKeeper::saveSettings(const Settings& dialog)
{
    // The plan and the holidays give the week's targets.
    recordedWeek.reset();
    // Each of the three saves is tried even if an earlier one failed. They share errorText, so its
    // content is put into the message before the next save can overwrite it.
    QStringList failures;
    QString errorText;
    if (!account->saveSettings(dialog.workTimePage->values(), &errorText))
        failures << tr("Die Arbeitszeit-Einstellungen konnten nicht gespeichert werden:\n%1\n%2")
                        .arg(account->settingsPath(), errorText);
    if (!account->saveLeavePolicy(dialog.leavePage->values(), &errorText))
        failures << tr("Die Urlaubs-Einstellungen konnten nicht gespeichert werden:\n%1\n%2")
                        .arg(account->settingsPath(), errorText);
    if (!TimesheetName::save(dialog.LineEditName->text(), &errorText))
        failures << tr("Der Name für den Stundenzettel konnte nicht gespeichert werden:\n%1").arg(errorText);
    if (!failures.isEmpty())
        MessageBox::information(window, tr("Einstellungen"), failures.join(QLatin1Char('\n')));
}

void AccountKeeper::enterAbsence()
{
    auto* dialog = new AbsenceDialog(clock.currentDate(), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the work waits for acceptance and a cancelled dialog writes
    // nothing. WA_DeleteOnClose deletes through the event loop, which leaves the dialog readable
    // in this handler.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Sent before the log is read: what a directly connected listener writes in response is
        // already among the days collected next.
        emit aboutToRecord();
        // The same snapshot of recorded days serves both the calculation of the records and their
        // writing.
        const QHash<qint64, RecordedDay> days =
            AbsenceEntry::recordedDays(config.logFileName, config.separator, account->settings(), dialog->from(),
                                       dialog->to(), clock.currentDateTime().timeZone());
        const QList<DayRecord> records =
            AbsenceDays::records(dialog->from(), dialog->to(), dialog->kind(), account->settings().targets(),
                                 config.hoursPerDay, dialog->isHalfDay(), days);
        const QList<DayRecord> written =
            AbsenceEntry::write(window, records, config.logFileName, config.separator, days, clock.currentDateTime());
        // Only the records reported as written reach the account; those left out must not change
        // the balance.
        for (const DayRecord& record : written)
            recorded(record);
        // Sent once after the loop, so listeners find the account told of the whole range, not of
        // its first day alone.
        if (!written.isEmpty())
            emit absencesRecorded();
    });
    dialog->open();
}
