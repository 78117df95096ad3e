#include "SaldoCommand.h"

#include "ConfigFile.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "WorkClock.h"

#include <QDir>
#include <QTextStream>

int SaldoCommand::run(const Clock& clock, QTextStream& out, QTextStream& err)
{
    Configuration config = Configuration::defaults();
    const ConfigFile file(QDir::homePath() + QStringLiteral("/.stempuhr.conf"));
    if (file.read(&config) == ConfigFile::ReadResult::Unreadable) {
        err << tr("stempuhr: Konfigurationsdatei nicht lesbar: %1").arg(file.path()) << Qt::endl;
        return 1;
    }
    FlexAccount account;
    if (account.loadSettings() == SettingsStore::Status::Broken) {
        err << tr("stempuhr: Einstellungen nicht lesbar (%1): Wochenplan aus, Übertrag 0.").arg(account.settingsPath())
            << Qt::endl;
    }
    // A log not written yet holds no days: the balance is the opening balance.
    account.readLog(config.logFileName, config.separator);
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
