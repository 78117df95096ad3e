#pragma once

#include "DayIndex.h"
#include "DayRule.h"
#include "FlexBalance.h"
#include "WorkDay.h"

#include <QDate>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <vector>

class LogRows;

// The log's records filed under their day by the day rule, and the flexitime account over all of
// them. Built once per load, so that any month and its balance are a lookup. A book of a span files
// only the days of the span: the records before it count in the account alone, those after it not at
// all, and a record before both the span and the account's opening date needs no more than its date.
class DayBook {
public:
    // One record as the month reads it.
    struct Entry {
        QDate date;
        QStringList fields;
        // Come and go are both times of day; an absence has neither.
        bool stint = false;
        bool isAbsence() const { return !stint; }
    };

    // A day with at least one record.
    using Day = DayIndex::Day;

    // The days to file; an invalid bound leaves that side open.
    struct Span {
        QDate first;
        QDate last;
    };

    // Told the day of every dated record up to the span's last day, filed or not, in log order.
    using RecordSink = std::function<void(const LogRows& rows, int row, const QDate& day)>;

    // The account opens with openingMinutes and takes the records from openingDate on (all of them
    // when it is invalid).
    explicit DayBook(LogRows rows, qint64 openingMinutes = 0, const QDate& openingDate = {},
                     const DayRule& rule = DayRule(), const QTimeZone& zone = QTimeZone::systemTimeZone());
    // The same for rows that other readers share (LogReading).
    DayBook(std::shared_ptr<const LogRows> rows, qint64 openingMinutes, const QDate& openingDate, const DayRule& rule,
            const QTimeZone& zone, const Span& span = {}, const RecordSink& everyRecord = {});
    ~DayBook();

    // The recorded day, or nullptr; a day outside the span is never recorded.
    const Day* day(const QDate& date) const { return filed.day(date); }
    QList<Entry> entries(const Day& day) const;
    // The day's records as one working day: the time present, whether the target was charged and
    // the breaks (in timeZone()).
    WorkDay workDay(const Day& day) const;
    QTimeZone timeZone() const { return zone; }
    // The balance at the end of each of the days, given in ascending order; up to the span's last
    // day, as the records after it are left out.
    QList<qint64> balancesThrough(const QList<QDate>& days) const { return account.upTo(days); }
    // Records whose date field is no date: they belong to no day, but to the account.
    int undatedCount() const { return account.undatedCount(); }
    // The first day the account knows: the opening date, or the first record's day when that is
    // later. No day before it can be missing.
    QDate firstCountedDay() const;
    // The rows as read, and the days of the span filed, for the law check.
    const LogRows& logRows() const { return *rows; }
    const DayIndex& index() const { return filed; }

private:
    void addRecord(int row, const Span& span, const RecordSink& everyRecord);
    // A record left out by its date: only the earliest day can still be its.
    void passOver(int row, const QDate& date);

    std::shared_ptr<const LogRows> rows;
    DayRule rule;
    QTimeZone zone;
    QDate openingDate;
    FlexBalance account;
    DayIndex filed;
    QDate earliestDay;
};
