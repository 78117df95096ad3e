/*
 * Builds the month's log and a leave account from one read of the file, then hands both to each
 * year's sheet.
 */
#include "YearLog.h"

#include "FlexSettings.h"
#include "LeaveSettings.h"
#include "SettingsStore.h"

std::unique_ptr<YearLog> YearLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                       const SettingsStore& store, const QTimeZone& zone)
{
    // Read once so that the log and the leave account share the same targets and day rule.
    const FlexSettings settings = FlexSettings::fromStore(store);
    std::unique_ptr<MonthLog> log = MonthLog::read(fileName, separator, hoursPerDay, settings, zone);
    if (!log)
        return nullptr;
    LeaveAccount leave(settings.targets(), hoursPerDay, LeaveSettings::fromStore(store), settings.dayRule());
    // Must come before the return, which copies the account; rows added later would miss the copy.
    leave.addRecords(log->book().logRows());
    return std::make_unique<YearLog>(std::move(log), leave);
}

// The log must not be null: monthLog() and sheet() dereference it unchecked.
YearLog::YearLog(std::unique_ptr<MonthLog> log, const LeaveAccount& leave)
    : log(std::move(log))
    , leaveAccount(leave)
{
}

YearSheet YearLog::sheet(int year, const QDate& today) const
{
    return YearSheet(*log, leaveAccount, year, today);
}
