#pragma once

#include "LogRows.h"

#include <QDate>
#include <QList>

class MergeMemory;

// The log and one conflict copy of it as one log that loses no record: every record of either once
// (the same five fields are the same record), except one that only one side holds and that this
// computer's user removed or changed in the table. The log's lines keep their order; the copy's
// records go in by date, each behind the log's records of its day.
class LogMerge {
public:
    struct Result {
        LogRows rows;
        // Records taken from the copy.
        int added = 0;
        // Records of the log left out because they were removed here and came back with the other side.
        int dropped = 0;
        // Days that now hold records of both computers, and among them those whose records overlap in time.
        QList<QDate> sharedDays;
        QList<QDate> overlapDays;
    };

    static Result merge(const LogRows& log, const LogRows& copy, const MergeMemory& memory);

    // Rows of records that overlap in time with another record of their day (the same come time
    // counts, so that two versions of one record show), for the table to mark.
    static QList<int> overlappingRows(const LogRows& rows);

private:
    static QDate dayOf(const LogRows& rows, int row);
};
