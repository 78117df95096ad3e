#pragma once

#include "DayBook.h"
#include "DayTargets.h"
#include "MonthSheet.h"

#include <memory>

// The log read once for the month view and the command line, with the targets it was booked against.
class MonthLog {
public:
    // Nothing when the file cannot be read.
    static std::unique_ptr<MonthLog> read(const QString& fileName, const QString& separator,
                                          const QString& hoursPerDay);

    MonthLog(const LogRows& rows, std::unique_ptr<DayTargets> targets);

    const DayBook& book() const { return dayBook; }
    MonthSheet sheet(const QDate& month, const QDate& today) const;

private:
    std::unique_ptr<DayTargets> dayTargets;
    DayBook dayBook;
};
