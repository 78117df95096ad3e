#include "SaldoCommand.h"

#include "CommandLine.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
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
    account.readLog(config.logFileName, config.separator, config.hoursPerDay);
    const qint64 balance = account.balance().total();
    if (!config.isRunning()) {
        out << FlexStatus::balanceLine(balance) << Qt::endl;
        return 0;
    }
    WorkClock day(clock, config.hoursPerDay);
    day.restore(config.hoursPerDay, config.comeTime);
    out << FlexStatus::balanceLine(balance, FlexBalance::saturatedSum(balance, FlexStatus::recordedMinutes(day)))
        << Qt::endl;
    return 0;
}
