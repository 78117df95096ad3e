/*
 * Starts a balance from the settings and adds the rows of the log to it.
 */
#include "BalanceReader.h"

#include "FlexSettings.h"
#include "LeaveAccount.h"
#include "LogFile.h"
#include "LogRows.h"

FlexBalance BalanceReader::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                                bool* logRead, LeaveAccount* leave)
{
    FlexBalance balance(settings.openingMinutes, settings.openingDate, settings.dayRule());
    LogRows rows;
    LogFile file;
    const bool read = file.load(logFileName, separator, rows);
    if (read)
        balance.addRecords(rows);
    // The same rows serve the leave account, which is optional and stays untouched when the read
    // fails.
    if (read && leave)
        leave->addRecords(rows);
    if (logRead)
        *logRead = read;
    return balance;
}
