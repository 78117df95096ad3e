#pragma once

#include "DayRule.h"
#include "WorkDay.h"

#include <QString>

class QTimeZone;

// The records that a working day already has in the log: what a Kommt on that day continues, and
// what the next record's share is measured against. Read from the log's end, where a day's records
// stand, so that a log of many years costs nothing at Kommt.
struct RecordedDay {
    WorkDay work;
    // What the day's records say together: the sum of their overtime fields.
    qint64 recordedMinutes = 0;

    static RecordedDay read(const QString& logFileName, const QString& separator, const DayRule& rule,
                            const QDate& day, const QTimeZone& zone, bool legalBreaks);
};
