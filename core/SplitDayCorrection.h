#pragma once

#include "DayRule.h"

#include <QDate>
#include <QList>

class LogRows;
class QTimeZone;

// Days of an older log that were split by a break and whose every stint was charged the whole
// target: -3:30 and -3:00 for a day of 8:30 at 7.5 hours, which is +1:00. Found by the target each
// record implies (its time less its overtime) being the same for all of them; corrected so that
// the target counts once and the records sum to the day.
class SplitDayCorrection {
public:
    struct Day {
        QDate day;
        QList<int> rows;
        QList<qint64> overtime;
        // The day's overtime as recorded and as corrected.
        qint64 before = 0;
        qint64 after = 0;
    };

    static QList<Day> find(const LogRows& rows, const DayRule& rule, const QTimeZone& zone);
};
