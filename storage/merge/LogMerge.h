#pragma once

#include "DayRule.h"
#include "LogRows.h"

#include <QDate>
#include <QList>

#include <vector>

class MergeMemory;
class QTimeZone;

// The log and one conflict copy of it as one log that loses no record: every record of either once
// (the same five fields are the same record, and a stint with the same day, times and job is the
// same stint whatever share of its day it carries), except one that only one side holds and that this
// computer's user removed or changed in the table. The log's lines keep their order; each of the
// copy's records goes in before the first log record that begins after it (by the day rule's day,
// then the arrival), so that a log in date order stays so.
class LogMerge {
public:
    // Where a row of the result comes from: a row of the log or of the copy.
    struct Origin {
        bool fromCopy = false;
        int row = 0;
    };

    struct Result {
        LogRows rows;
        std::vector<Origin> origins;
        // Records taken from the copy.
        int added = 0;
        // Records of the log left out because they were removed here and came back with the other side.
        int dropped = 0;
        // Rows of the copy left out because this computer's user removed or changed them.
        QList<int> leftOut;
        // Days that now hold records of both computers, and among them those whose records overlap in time.
        QList<QDate> sharedDays;
        QList<QDate> overlapDays;
    };

    // The record's key with the overtime field left out for a stint, so that the copy of a stint
    // whose day was shared anew is still the same record.
    static QByteArray sameRecordKey(const QByteArray& recordKey);

    static Result merge(const LogRows& log, const LogRows& copy, const MergeMemory& memory,
                        const DayRule& rule = DayRule());

    // Each computer's first record of a day carries the day's whole target: the records of each of
    // these days get their overtime fields again as the day's shares (WorkDay), in the order of their
    // arrival, so that they sum to the day. The target is the one the day's earliest stint was
    // charged, so that a plan changed since, or hours typed in for that day, still hold. Days whose
    // records overlap are left as they are: two versions of one stint would count twice, and the
    // user settles them in the table.
    static void shareDays(LogRows& rows, const QList<QDate>& days, const DayRule& rule, const QTimeZone& zone,
                          bool legalBreaks);

    // Rows of records that overlap in time with another record of their day (the same come time
    // counts, so that two versions of one record show), for the table to mark.
    static QList<int> overlappingRows(const LogRows& rows, const DayRule& rule = DayRule());

private:
    // Where a record goes: its day, then its arrival (-1 for an absence).
    struct Place {
        QDate day;
        int come = -1;
        bool operator<(const Place& other) const { return day != other.day ? day < other.day : come < other.come; }
    };
    static std::vector<Place> placesOf(const LogRows& rows, const DayRule& rule);
};
