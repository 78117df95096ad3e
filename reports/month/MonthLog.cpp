#include "MonthLog.h"

#include "FlexSettings.h"
#include "LogReading.h"
#include "LogRows.h"

std::unique_ptr<MonthLog> MonthLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                         const FlexSettings& settings, const QTimeZone& zone,
                                         RegularFile::Status* status)
{
    LogReading::Rows rows = LogReading::read(fileName, separator, settings, status);
    if (!rows)
        return nullptr;
    return std::make_unique<MonthLog>(fileName, std::move(rows), hoursPerDay, settings, zone);
}

MonthLog::MonthLog(const QString& fileName, std::shared_ptr<const LogRows> rows, const QString& hoursPerDay,
                   const FlexSettings& settings, const QTimeZone& zone)
    : fileName(fileName)
    , targets(settings.targets(), hoursPerDay)
    , dayBook(std::move(rows), settings.openingMinutes, settings.openingDate, settings.dayRule(), zone)
    , lawCheck(dayBook.logRows(), settings.dayRule(), zone, settings.lawSettings())
{
}

MonthSheet MonthLog::sheet(const QDate& month, const QDate& today) const
{
    MonthSheet sheet(dayBook, targets, month.year(), month.month(), today);
    sheet.setFindings(lawCheck.findings(sheet.firstDay(), sheet.firstDay().addMonths(1).addDays(-1), today));
    return sheet;
}
