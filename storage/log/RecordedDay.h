#pragma once

#include "DayRule.h"
#include "WorkDay.h"

#include <QString>

class QTimeZone;
class WorkClock;
struct FlexSettings;

// The records that a working day already has in the log: what a Kommt on that day continues, and
// what the next record's share is measured against. Read from the log's end, where a day's records
// stand, so that a log of many years costs nothing at Kommt.
struct RecordedDay {
    WorkDay work;
    // What the day's records say together: the sum of their overtime fields.
    qint64 recordedMinutes = 0;

    static RecordedDay read(const QString& logFileName, const QString& separator, const DayRule& rule, const QDate& day,
                            const QTimeZone& zone, bool legalBreaks);
    // Gives the running stint of the clock its day's earlier records: the window and the command
    // line measure a day with breaks alike.
    static void continueOn(WorkClock& day, const QString& logFileName, const QString& separator,
                           const FlexSettings& settings, const QDateTime& now);
};
