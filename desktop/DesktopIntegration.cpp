/*
 * Acts on the window's status signals: the tray icon gets each status, and while the day runs the
 * notices are asked what has come due. The change from stopped to running is when the log and the
 * protection settings are read anew; the ticks after it work from what was read then. The desktop
 * options are loaded at construction and again when the settings dialog has applied them. Session
 * end and termination signals go straight to the window, while its close event is held up here
 * first.
 */
#include "DesktopIntegration.h"

#include "Clock.h"
#include "DesktopNotifier.h"
#include "FlexSettings.h"
#include "LawFinding.h"
#include "LogFile.h"
#include "LogRows.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SignalWatcher.h"
#include "Stempuhr.h"
#include "TickScheduler.h"
#include "TrayIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>
#include <QTimeZone>

DesktopIntegration::DesktopIntegration(Stempuhr& window, const Clock& clock, SignalWatcher* signalWatcher,
                                       QObject* parent)
    : QObject(parent)
    , window(window)
    , clock(clock)
    , tray(new TrayIcon(window, window.desktopActions(), this))
    , desktopNotifier(new DesktopNotifier(tray, QDBusConnection::sessionBus(), this))
{
    connect(qApp, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& manager) {
        // The autostart entry starts the program at the next login; a restored session would start a second one.
        manager.setRestartHint(QSessionManager::RestartNever);
        window.saveForSessionEnd();
    });
    connect(&window, &Stempuhr::statusShown, this, &DesktopIntegration::showStatus);
    // The dialog builds its contents on first use; its own signal is there from the start.
    if (auto* settings = window.findChild<Settings*>())
        connect(settings, &Settings::desktopOptionsApplied, this, &DesktopIntegration::applyOptions);
    // A filter sees the close event before the window's own handler does, which is what lets
    // eventFilter() keep the window alive.
    window.installEventFilter(this);
    applyOptions();
    if (signalWatcher) {
        // Connected before deliver(), which releases the signals held since the start: let go
        // earlier, they would find no receiver.
        connect(signalWatcher, &SignalWatcher::received, &window, &Stempuhr::endSession);
        signalWatcher->deliver();
    }
}

void DesktopIntegration::applyOptions()
{
    SettingsStore store;
    store.load();
    options = DesktopOptions::load(store);
    notices.setLawHints(options.lawHints);
    tray->setEnabled(options.trayIcon);
}

void DesktopIntegration::showStatus(const DayStatus& status)
{
    tray->showStatus(status);
    // wasRunning starts as false, so a first status that is already running begins a stint too.
    // The stint has to begin before tick() below, which counts on its data.
    if (status.running && !wasRunning)
        beginStint(status);
    // Stored before the return, so that a stop is remembered and the next start begins a new
    // stint.
    wasRunning = status.running;
    if (!status.running)
        return;
    give(notices.tick(status.stintMinutes, status.percentDone >= 100, status.autoStopMinutes));
    // The window's next wake-up while hidden: the next notice, in the day's minutes, and the tray's percent.
    if (auto* ticks = window.findChild<TickScheduler*>()) {
        const double next = notices.nextDueMinutes(status.stintMinutes, status.autoStopMinutes);
        // Converts from minutes of the stint to minutes of the day: due at stint minute 360, with
        // the stint at 120 and the day at 150, gives 360 - 120 + 150 = 390. A negative value is no
        // time and is passed on as it is.
        ticks->setNoticeAt(next < 0 ? next : next - status.stintMinutes + status.elapsedMinutes);
        ticks->setPercentShown(tray->isShown());
    }
}

void DesktopIntegration::beginStint(const DayStatus& status)
{
    LogRows rows;
    const Configuration& config = window.configuration();
    // A missing log is a first day: nothing recorded before.
    LogFile().load(config.logFileName, config.separator, rows);
    SettingsStore store;
    store.load();
    notices.setProfiles(FlexSettings::fromStore(store).protection);
    const QDateTime now = clock.currentDateTime();
    // The arrival is counted back from now: 90 minutes of stint give 5400 seconds. The cast takes
    // the finished product, so it cuts off parts of a second and not of a minute.
    const QDateTime come = now.addSecs(-qint64(status.stintMinutes * 60));
    // begin() can return notices that are due at once; they go out before showStatus() asks for
    // the first tick.
    give(notices.begin(WorkdayNotices::stints(rows, now.timeZone(), status.dayRule), come,
                       status.dayRule.dayOfArrival(come.date(), come.time())));
}

void DesktopIntegration::give(const std::vector<WorkdayNotices::Notice>& due)
{
    for (WorkdayNotices::Notice notice : due) {
        const QString text = textOf(notice, notices.ruleOf(notice));
        desktopNotifier->notify(text);
        emit noticeGiven(text);
    }
}

// The notices that quote the law read the rule without a check, so ruleOf() must supply one for
// them. The first two texts need none.
QString DesktopIntegration::textOf(WorkdayNotices::Notice notice, const LawRules::Rule* rule)
{
    // "6", "4,5": hours as the hints say them.
    const auto hours = [](int minutes) { return QLocale(QLocale::German).toString(minutes / 60.0); };
    const QString paragraph = rule ? LawFinding::shown(rule->paragraph.toString()) : QString();
    switch (notice) {
    case WorkdayNotices::Notice::TargetReached:
        return tr("Ziel erreicht - GEH' HEIM!");
    case WorkdayNotices::Notice::AutoStopSoon:
        return tr("In 15 Minuten wird der Tag automatisch ausgewertet (Auto-Stop).");
    case WorkdayNotices::Notice::RestPeriod:
        return tr("Seit dem letzten \"Geht\" sind keine %1 Stunden vergangen (Ruhezeit, %2).")
            .arg(hours(rule->limit), paragraph);
    case WorkdayNotices::Notice::BreakAfterSix:
    case WorkdayNotices::Notice::BreakAfterNine:
        return tr("%1 Stunden ohne %2 Minuten Pause: Zeit für eine Pause (%3).")
            .arg(hours(rule->threshold))
            .arg(rule->limit)
            .arg(paragraph);
    case WorkdayNotices::Notice::DailyMaximum:
        return tr("%1 Stunden erreicht: die tägliche Höchstarbeitszeit (%2).").arg(hours(rule->limit), paragraph);
    }
    return {};
}

bool DesktopIntegration::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden only while the tray icon is really visible, since without it there would be no icon
    // to bring the window back. Otherwise the close goes its normal way.
    if (watched == &window && event->type() == QEvent::Close && options.hideToTray && tray->isShown()) {
        event->ignore();
        window.hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
