#include "SaldoCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "FlexStatus.h"
#include "TimeStrings.h"
#include "WorkClock.h"

#include <QTextStream>

int SaldoCommand::run(const Clock& clock, QTextStream& out, QTextStream& err)
{
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    FlexAccount account;
    CommandLine::loadAccountSettings(account, err);
    // A log not written yet holds no days: the balance is the opening balance.
    if (!CommandLine::logUsable(account.readLog(config.logFileName, config.separator, config.hoursPerDay),
                                config.logFileName, err))
        return 1;
    const qint64 balance = account.balance().total();
    // Standard output keeps its one line for scripts; the note goes beside it.
    if (account.balance().undatedCount() > 0)
        err << QStringLiteral("stempuhr: ") << FlexStatus::undatedLine(account.balance().undatedCount()) << Qt::endl;
    WorkClock day(clock, config.hoursPerDay);
    QDateTime end;
    if (!CommandLine::measureRunningDay(day, end, config, account.settings(), clock)) {
        out << FlexStatus::balanceLine(balance) << Qt::endl;
        return 0;
    }
    const qint64 today = timeTextMinutes(day.recordedOvertime(end));
    out << FlexStatus::balanceLine(balance, FlexBalance::saturatedSum(balance, today)) << Qt::endl;
    return 0;
}
