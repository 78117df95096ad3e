/*
 * Turns the log's records into the leave account of one year and prints its two lines. The year is
 * settled first, then configuration, settings and log are read, and out stays empty until all of
 * that is done.
 */
#include "LeaveCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "LeaveStatus.h"

#include <QTextStream>

int LeaveCommand::run(const QString& yearText, const Clock& clock, QTextStream& out, QTextStream& err)
{
    // Asked once, so that the default year and the account rest on the same day even when midnight
    // passes during the run.
    const QDate today = clock.currentDate();
    const int year = yearText.isNull() ? today.year() : CommandLine::year(yearText, err);
    if (year == 0)
        return CommandLine::usageError;
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    FlexAccount account;
    // Broken settings cost a note on err but do not end the query.
    if (account.loadSettings() == SettingsStore::Status::Broken)
        err << tr("stempuhr: Einstellungen nicht lesbar (%1): es gilt der gesetzliche Mindesturlaub.")
                   .arg(account.settingsPath())
            << Qt::endl;
    // A log not written yet holds no leave: the year's entitlement is left.
    if (!CommandLine::logUsable(account.readLog(config.logFileName, config.separator, config.hoursPerDay),
                                config.logFileName, err))
        return 1;
    const LeaveYear leave = account.leave().year(year, today);
    out << LeaveStatus::leaveLine(leave) << Qt::endl << LeaveStatus::sickLine(leave) << Qt::endl;
    return 0;
}
