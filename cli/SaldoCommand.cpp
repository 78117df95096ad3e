#include "SaldoCommand.h"

#include "AutoStop.h"
#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "DayStateFile.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "RecordedDay.h"
#include "SettingsCheck.h"
#include "TimeStrings.h"
#include "WorkClock.h"

#include <QTextStream>

int SaldoCommand::run(const Clock& clock, QTextStream& out, QTextStream& err)
{
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    FlexAccount account;
    if (account.loadSettings() == SettingsStore::Status::Broken) {
        err << tr("stempuhr: Einstellungen nicht lesbar (%1): Wochenplan aus, Übertrag 0.").arg(account.settingsPath())
            << Qt::endl;
    }
    // A log not written yet holds no days: the balance is the opening balance.
    if (!CommandLine::logUsable(account.readLog(config.logFileName, config.separator, config.hoursPerDay),
                                config.logFileName, err))
        return 1;
    const qint64 balance = account.balance().total();
    // Standard output keeps its one line for scripts; the note goes beside it.
    if (account.balance().undatedCount() > 0)
        err << QStringLiteral("stempuhr: ") << FlexStatus::undatedLine(account.balance().undatedCount()) << Qt::endl;
    if (!config.isRunning()) {
        out << FlexStatus::balanceLine(balance) << Qt::endl;
        return 0;
    }
    // Measured as the window measures it: from the stored arrival moment, with the day's earlier stints.
    WorkClock day(clock, config.hoursPerDay);
    const RunningDay state = DayStateFile().read();
    if (state.isDayOf(config.comeTime))
        day.resume(config.hoursPerDay, state.arrival());
    else
        day.restoreTimeOfDay(config.hoursPerDay, config.comeTime);
    const QDateTime now = clock.currentDateTime();
    RecordedDay::continueOn(day, config.logFileName, config.separator, account.settings(), now);
    // Bounded as the window bounds it: a forgotten day up to the go time its question offers, any
    // other no further than the automatic stop.
    const int limit = WorkClock::truncated(SettingsCheck::autoStopMinutes(config.autoStopHours));
    const QDateTime end = state.isDayOf(config.comeTime) && state.isForgottenAt(now, limit)
                              ? state.boundedGo(state.lastSeen(), limit)
                              : AutoStop::recordEnd(day, limit, now);
    const qint64 today = timeTextMinutes(day.recordedOvertime(end));
    out << FlexStatus::balanceLine(balance, FlexBalance::saturatedSum(balance, today)) << Qt::endl;
    return 0;
}
