/*
 * Builds the flexitime balance from the opening values and a single read of the log, whose rows
 * also fill an optional leave account.
 */
#include "BalanceReader.h"

#include "FlexSettings.h"
#include "LeaveAccount.h"
#include "LogReading.h"
#include "LogRows.h"

FlexBalance BalanceReader::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                                RegularFile::Status* logStatus, LeaveAccount* leave)
{
    FlexBalance balance(settings.openingMinutes, settings.openingDate, settings.dayRule());
    // The days another computer recorded count before the merge has run.
    const LogReading::Rows rows = LogReading::read(logFileName, separator, settings, logStatus);
    if (rows)
        balance.addRecords(*rows);
    // The records are added to the caller's account, which should therefore arrive without any.
    if (rows && leave)
        leave->addRecords(*rows);
    return balance;
}
