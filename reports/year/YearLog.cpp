#include "YearLog.h"

#include "FlexSettings.h"
#include "LeaveSettings.h"
#include "LogRows.h"
#include "SettingsStore.h"

std::unique_ptr<YearLog> YearLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                       const SettingsStore& store, const QTimeZone& zone, RegularFile::Status* status)
{
    std::unique_ptr<MonthLog> log =
        MonthLog::read(fileName, separator, hoursPerDay, FlexSettings::fromStore(store), zone, status);
    return log ? of(std::move(log), hoursPerDay, store) : nullptr;
}

std::unique_ptr<YearLog> YearLog::empty(const QString& fileName, const QString& hoursPerDay, const SettingsStore& store,
                                        const QTimeZone& zone)
{
    return of(std::make_unique<MonthLog>(fileName, LogRows(), hoursPerDay, FlexSettings::fromStore(store), zone),
              hoursPerDay, store);
}

std::unique_ptr<YearLog> YearLog::of(std::unique_ptr<MonthLog> log, const QString& hoursPerDay,
                                     const SettingsStore& store)
{
    const FlexSettings settings = FlexSettings::fromStore(store);
    LeaveAccount leave(settings.targets(), hoursPerDay, LeaveSettings::fromStore(store), settings.dayRule());
    leave.addRecords(log->book().logRows());
    return std::make_unique<YearLog>(std::move(log), leave);
}

YearLog::YearLog(std::unique_ptr<MonthLog> log, const LeaveAccount& leave)
    : log(std::move(log))
    , leaveAccount(leave)
{
}

YearSheet YearLog::sheet(int year, const QDate& today) const
{
    YearSheet sheet(*log, leaveAccount, year, today);
    sheet.setFindings(log->check().findings(QDate(year, 1, 1), QDate(year, 12, 31), today));
    return sheet;
}
