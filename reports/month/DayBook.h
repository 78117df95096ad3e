#pragma once

#include "DayRule.h"
#include "FlexBalance.h"
#include "WorkDay.h"

#include <QDate>
#include <QStringList>
#include <QTimeZone>

#include <memory>
#include <vector>

class LogRows;

// The log's records filed under their day by the day rule, and the flexitime account over all of
// them. Built once per load, so that any month and its balance are a lookup.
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
    struct Day {
        QDate date;
        size_t firstEntry = 0;
        size_t entryCount = 0;
    };

    // The account opens with openingMinutes and takes the records from openingDate on (all of them
    // when it is invalid).
    explicit DayBook(LogRows rows, qint64 openingMinutes = 0, const QDate& openingDate = {},
                     const DayRule& rule = DayRule(), const QTimeZone& zone = QTimeZone::systemTimeZone());
    ~DayBook();

    // The recorded day, or nullptr.
    const Day* day(const QDate& date) const;
    QList<Entry> entries(const Day& day) const;
    // The day's records as one working day: the time present, whether the target was charged and
    // the breaks (in timeZone()).
    WorkDay workDay(const Day& day) const;
    QTimeZone timeZone() const { return zone; }
    // The balance at the end of each of the days, given in ascending order.
    QList<qint64> balancesThrough(const QList<QDate>& days) const { return account.upTo(days); }
    // Records whose date field is no date: they belong to no day, but to the account.
    int undatedCount() const { return account.undatedCount(); }
    // The first day the account knows: the opening date, or the first record's day when that is
    // later. No day before it can be missing.
    QDate firstCountedDay() const;
    // The rows as read, for the readers that need more of them than the account: the leave account.
    const LogRows& logRows() const { return *rows; }

private:
    // Only the month on show needs the fields as texts; the book keeps the rows they come from.
    struct Filed {
        QDate date;
        int row = 0;
    };

    void addEntry(int row);
    void bookDays();

    std::unique_ptr<LogRows> rows;
    DayRule rule;
    QTimeZone zone;
    QDate openingDate;
    FlexBalance account;
    std::vector<Filed> filed;
    std::vector<Day> days;
};
