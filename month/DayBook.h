#pragma once

#include "FlexBalance.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

class LogRows;

// The log's records filed under the day on which each began, and the flexitime account over all of
// them. Built once per load, so that any month and its balance are a lookup.
class DayBook {
public:
    // One record as the month reads it.
    struct Entry {
        QDate date;
        QStringList fields;
        // Go minus come in whole minutes; -1 when either is no time of day, as for an absence.
        int presentMinutes = -1;
        bool isAbsence() const { return presentMinutes < 0; }
    };

    // A day with at least one record.
    struct Day {
        QDate date;
        size_t firstEntry = 0;
        size_t entryCount = 0;
    };

    // The account opens with openingMinutes and takes the records from openingDate on (all of them
    // when it is invalid).
    explicit DayBook(LogRows rows, qint64 openingMinutes = 0, const QDate& openingDate = {});
    ~DayBook();

    // The recorded day, or nullptr.
    const Day* day(const QDate& date) const;
    QList<Entry> entries(const Day& day) const;
    // The balance at the end of each of the days, given in ascending order.
    QList<qint64> balancesThrough(const QList<QDate>& days) const { return account.upTo(days); }
    // Records whose date field is no date: they belong to no day, but to the account.
    int undatedCount() const { return undated; }

    // "hh:mm:ss" or "hh:mm"; -1 for anything else.
    static int secondsOfDay(QStringView time);

private:
    // Only the month on show needs the fields as texts; the book keeps the rows they come from.
    struct Filed {
        QDate date;
        int row = 0;
        int presentMinutes = -1;
    };

    void addEntry(int row);
    void bookDays();

    std::unique_ptr<LogRows> rows;
    FlexBalance account;
    std::vector<Filed> filed;
    std::vector<Day> days;
    int undated = 0;
};
