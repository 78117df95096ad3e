#pragma once

#include "DayRule.h"

#include <QDate>
#include <QList>

class LogRows;
class QTimeZone;

// Days of an older log that were split by a break and whose every stint was charged the whole
// target: -3:30 and -3:00 for a day of 8:30 at 7.5 hours, which is +1:00. Found by the target each
// record implies (its time less its overtime) being the same for all of them; corrected so that
// the target counts once and the records sum to the day. The old writer put a day's records on
// consecutive lines; records of one day scattered through a hand-sorted log are not looked for.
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

    // The days that look so on the wall clock, without their corrections: quick over many years.
    static QList<Day> find(const LogRows& rows, const DayRule& rule);
    // Their corrections, in real time: a summer-time night may turn out to be none of them.
    static QList<Day> corrected(const QList<Day>& found, const LogRows& rows, const DayRule& rule,
                                const QTimeZone& zone);
};
