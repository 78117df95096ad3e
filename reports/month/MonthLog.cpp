#include "MonthLog.h"

#include "ConflictMerge.h"
#include "FlexSettings.h"
#include "LogRows.h"

std::unique_ptr<MonthLog> MonthLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                         const FlexSettings& settings, const QTimeZone& zone,
                                         RegularFile::Status* status)
{
    LogRows rows;
    if (!ConflictMerge::read(fileName, separator, settings, rows, status))
        return nullptr;
    return std::make_unique<MonthLog>(fileName, std::move(rows), hoursPerDay, settings, zone);
}

MonthLog::MonthLog(const QString& fileName, LogRows rows, const QString& hoursPerDay, const FlexSettings& settings,
                   const QTimeZone& zone)
    : fileName(fileName)
    , targets(settings.targets(), hoursPerDay)
    , dayBook(std::move(rows), settings.openingMinutes, settings.openingDate, settings.dayRule(), zone)
    , lawCheck(dayBook.logRows(), settings.dayRule(), zone, settings.lawSettings())
{
}

MonthSheet MonthLog::sheet(const QDate& month, const QDate& today) const
{
    MonthSheet sheet = uncheckedSheet(month, today);
    sheet.setFindings(lawCheck.findings(sheet.firstDay(), sheet.firstDay().addMonths(1).addDays(-1), today));
    return sheet;
}

MonthSheet MonthLog::uncheckedSheet(const QDate& month, const QDate& today) const
{
    return MonthSheet(dayBook, targets, month.year(), month.month(), today);
}
