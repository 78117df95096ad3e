/*
 * Turns a log file into a month log and a leave account that cover the same records, and makes
 * year sheets from the two. read creates the account first, lets MonthLog feed it while the
 * records are filed, and only then copies it into the YearLog. Both get the same settings and
 * hours per day, so their figures fit together.
 */
#include "YearLog.h"

#include "FlexSettings.h"
#include "LeaveSettings.h"
#include "LogReading.h"
#include "LogRows.h"
#include "SettingsStore.h"

namespace {
const int jobColumn = 4;
} // namespace

std::unique_ptr<YearLog> YearLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                       const SettingsStore& store, const QTimeZone& zone, RegularFile::Status* status,
                                       int year)
{
    const FlexSettings settings = FlexSettings::fromStore(store);
    LeaveAccount leave = leaveOf(settings, hoursPerDay, store);
    // The leave account hears of each record as the book files it: one pass over a long log.
    LogRows::FieldBuffer job;
    // Holds references to two locals of read, so it may be called only while read runs. The buffer
    // is shared by the calls to spare each record one of its own.
    const auto toLeave = [&leave, &job](const LogRows& rows, int row, const QDate& day) {
        leave.addRecord(day, rows.fieldView(row, jobColumn, job));
    };
    // A year above 0 limits the log to 1 January to 31 December of it; otherwise the period is the
    // default one.
    const MonthLog::Period period =
        year > 0 ? MonthLog::Period{QDate(year, 1, 1), QDate(year, 12, 31)} : MonthLog::Period{};
    LogReading::Rows rows = LogReading::read(fileName, separator, settings, status);
    if (!rows)
        return nullptr;
    // The year shows no marks of the change journal: neither it nor the log's bytes are read.
    auto log = std::make_unique<MonthLog>(fileName, std::move(rows), hoursPerDay, settings, zone, period, toLeave);
    return std::make_unique<YearLog>(std::move(log), leave);
}

std::unique_ptr<YearLog> YearLog::empty(const QString& fileName, const QString& hoursPerDay, const SettingsStore& store,
                                        const QTimeZone& zone)
{
    const FlexSettings settings = FlexSettings::fromStore(store);
    return std::make_unique<YearLog>(
        std::make_unique<MonthLog>(fileName, std::make_shared<const LogRows>(), hoursPerDay, settings, zone),
        leaveOf(settings, hoursPerDay, store));
}

LeaveAccount YearLog::leaveOf(const FlexSettings& settings, const QString& hoursPerDay, const SettingsStore& store)
{
    return LeaveAccount(settings.targets(), hoursPerDay, LeaveSettings::fromStore(store), settings.dayRule());
}

// In the initialisers and the body, the plain name log means the parameter, which is null once
// moved from. Code added to the body must use this->log.
YearLog::YearLog(std::unique_ptr<MonthLog> log, const LeaveAccount& leave)
    : log(std::move(log))
    , leaveAccount(leave)
{
}

YearSheet YearLog::sheet(int year, const QDate& today) const
{
    YearSheet sheet(*log, leaveAccount, year, today);
    // YearSheet is built from unchecked months, so the findings are added here by one check over
    // the whole year.
    sheet.setFindings(log->check().findings(QDate(year, 1, 1), QDate(year, 12, 31), today));
    return sheet;
}
