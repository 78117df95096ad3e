#pragma once

#include "DayRule.h"
#include "WorkdayNotices.h"

#include <QDate>
#include <QString>

#include <vector>

class QTimeZone;

// The stints of the log's last days, read from its end, where they stand in a log kept in date
// order: what the hints of a new stint look back on, at a cost that does not grow with the years.
class RecentStints {
public:
    // The stints of the records dated from `from` on. The end is read in growing pieces until one
    // holds a record dated before `from`, or the whole file was read. A missing log has none.
    static std::vector<WorkdayNotices::Stint> read(const QString& logFileName, const QString& separator,
                                                   const DayRule& rule, const QDate& from, const QTimeZone& zone);

    // The first piece: far more than the records of a few days.
    static constexpr qint64 firstPieceBytes = 64 * 1024;
};
