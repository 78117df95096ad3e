#pragma once

#include "LeaveAccount.h"
#include "MonthLog.h"
#include "YearSheet.h"

#include <memory>

class QTimeZone;
class SettingsStore;

// The log read once for the year view and the command line: the month's log, and the leave
// account of the same records with the settings from the store.
class YearLog {
public:
    // Nothing when the file cannot be read.
    static std::unique_ptr<YearLog> read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                         const SettingsStore& store, const QTimeZone& zone);

    YearLog(std::unique_ptr<MonthLog> log, const LeaveAccount& leave);

    const MonthLog& monthLog() const { return *log; }
    const LeaveAccount& leave() const { return leaveAccount; }
    YearSheet sheet(int year, const QDate& today) const;

private:
    std::unique_ptr<MonthLog> log;
    LeaveAccount leaveAccount;
};
