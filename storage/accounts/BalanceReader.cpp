#include "BalanceReader.h"

#include "ConflictMerge.h"
#include "FlexSettings.h"
#include "LeaveAccount.h"
#include "LogRows.h"

FlexBalance BalanceReader::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                                RegularFile::Status* logStatus, LeaveAccount* leave)
{
    FlexBalance balance(settings.openingMinutes, settings.openingDate, settings.dayRule());
    LogRows rows;
    // The days another computer recorded count before the merge has run.
    const bool read = ConflictMerge::read(logFileName, separator, settings, rows, logStatus);
    if (read)
        balance.addRecords(rows);
    if (read && leave)
        leave->addRecords(rows);
    return balance;
}
