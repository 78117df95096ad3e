#pragma once

#include "DayRule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

class LogRows;

// The flexitime account: an opening balance that applies from a date, plus the overtime of every
// record whose day (by the day rule) is that date or later, each read as the log table's sum reads
// it. A record whose date cannot be read counts, as it does in the table's sum, and is counted
// apart so that the readers can say so. Sums saturate at the 64-bit limits.
class FlexBalance {
public:
    // An invalid opening date takes every record.
    explicit FlexBalance(qint64 openingMinutes = 0, const QDate& openingDate = {}, const DayRule& rule = DayRule());

    void addRecords(const LogRows& rows);
    void addRecord(QStringView dateField, QStringView comeField, QStringView goField, QStringView overtimeField);
    // A record whose day is already known; an invalid day counts as an undated record.
    void addRecord(const QDate& day, qint64 minutes);

    qint64 total() const { return totalMinutes; }
    // The balance at the end of lastDay: records dated later are left out. Before the opening date
    // it is the opening balance alone.
    qint64 upTo(const QDate& lastDay) const;
    // upTo() for each of the days, which must be in ascending order, in one pass over the account.
    QList<qint64> upTo(const QList<QDate>& lastDays) const;

    // Records whose date field is no date: they count, but belong to no day.
    int undatedCount() const { return undated; }
    static qint64 saturatedSum(qint64 a, qint64 b);
    // "+12:34", "-0:30", "+0:00": hours and two-digit minutes with the sign always written.
    static QString signedText(qint64 minutes);

private:
    qint64 opening = 0;
    QDate from;
    DayRule rule;
    int undated = 0;
    struct DayMinutes {
        qint64 julianDay;
        qint64 minutes;
    };

    // Sorts the days once after records came out of date order; a log written day by day never needs it.
    void sortDays() const;

    qint64 totalMinutes = 0;
    qint64 undatedMinutes = 0;
    // A vector rather than a map: a log of many years costs one allocation instead of one per day.
    mutable std::vector<DayMinutes> minutesByDay;
    mutable bool daysInOrder = true;
    // Where the last answer's walk over the days ended, and the balance there: a year's months,
    // asked for one after the other, cost one walk over a long account.
    mutable size_t walkedDays = 0;
    mutable qint64 walkedSum = 0;
};
