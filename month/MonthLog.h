#pragma once

#include "DayBook.h"
#include "MonthSheet.h"
#include "MonthTargets.h"

#include <memory>

class LogRows;
class QTimeZone;
struct FlexSettings;

// The log read once for the month view and the command line, with the flexitime settings that give
// its targets, holidays and opening balance.
class MonthLog {
public:
    // Nothing when the file cannot be read.
    static std::unique_ptr<MonthLog> read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                          const FlexSettings& settings, const QTimeZone& zone);

    MonthLog(const QString& fileName, LogRows rows, const QString& hoursPerDay, const FlexSettings& settings,
             const QTimeZone& zone);

    const DayBook& book() const { return dayBook; }
    // Whether path names the log itself, under whatever spelling: an export must never replace it.
    bool isLog(const QString& path) const;
    MonthSheet sheet(const QDate& month, const QDate& today) const;

private:
    QString fileName;
    MonthTargets targets;
    DayBook dayBook;
};
