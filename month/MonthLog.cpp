/*
 * Loads the log into rows, files them in a day book with weekday targets, and builds month sheets
 * from that one reading.
 */
#include "MonthLog.h"

#include "LogFile.h"
#include "LogRows.h"
#include "WeekdayTargets.h"

std::unique_ptr<MonthLog> MonthLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay)
{
    LogRows rows;
    LogFile file;
    if (!file.load(fileName, separator, rows))
        return nullptr;
    return std::make_unique<MonthLog>(rows, std::make_unique<WeekdayTargets>(hoursPerDay));
}

// The parameter is empty once moved from, so the book takes the member, which must be declared
// before dayBook.
MonthLog::MonthLog(const LogRows& rows, std::unique_ptr<DayTargets> targets)
    : dayTargets(std::move(targets))
    , dayBook(rows, *dayTargets)
{
}

MonthSheet MonthLog::sheet(const QDate& month, const QDate& today) const
{
    return MonthSheet(dayBook, *dayTargets, month.year(), month.month(), today);
}
