#pragma once

#include "LeaveAccount.h"
#include "MonthLog.h"
#include "RegularFile.h"
#include "YearSheet.h"

#include <memory>

class QTimeZone;
class SettingsStore;
struct FlexSettings;

// The log read once for the year view and the command line: the month's log, and the leave
// account of the same records with the settings from the store, both from one pass over them.
class YearLog {
public:
    // Nothing when the file cannot be read; status tells why. Read for one year (the command line),
    // it is asked for that year's sheet alone; for year 0, any.
    static std::unique_ptr<YearLog> read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                         const SettingsStore& store, const QTimeZone& zone,
                                         RegularFile::Status* status = nullptr, int year = 0);
    // The year of a log without records, for a log not written yet.
    static std::unique_ptr<YearLog> empty(const QString& fileName, const QString& hoursPerDay,
                                          const SettingsStore& store, const QTimeZone& zone);

    YearLog(std::unique_ptr<MonthLog> log, const LeaveAccount& leave);

    const MonthLog& monthLog() const { return *log; }
    const LeaveAccount& leave() const { return leaveAccount; }
    // The year's sheet with what the law check found in it.
    YearSheet sheet(int year, const QDate& today) const;

private:
    static LeaveAccount leaveOf(const FlexSettings& settings, const QString& hoursPerDay, const SettingsStore& store);

    std::unique_ptr<MonthLog> log;
    LeaveAccount leaveAccount;
};
