#include "SaldoCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "DayStateFile.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "RecordedDay.h"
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
    RecordedDay::continueOn(day, config.logFileName, config.separator, account.settings(), clock.currentDateTime());
    out << FlexStatus::balanceLine(balance, FlexBalance::saturatedSum(balance, FlexStatus::recordedMinutes(day)))
        << Qt::endl;
    return 0;
}
