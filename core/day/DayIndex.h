#pragma once

#include <QDate>

#include <utility>
#include <vector>

class DayRule;
class LogRows;

// The log's rows filed under their working day by the day rule, each day's rows in log order, so
// that the records of a period are found without a walk over every row.
class DayIndex {
public:
    struct Filed {
        QDate date;
        int row = 0;
    };

    // A day with at least one record: its rows are entries firstEntry to firstEntry + entryCount.
    struct Day {
        QDate date;
        size_t firstEntry = 0;
        size_t entryCount = 0;
    };

    // The rows whose day lies from first to last; an invalid bound leaves that side open. A row
    // dated well outside is passed over by its date alone.
    static DayIndex of(const LogRows& rows, const DayRule& rule, const QDate& first = {}, const QDate& last = {});

    void reserve(size_t count) { filed.reserve(count); }
    void add(const QDate& day, int row) { filed.push_back({day, row}); }
    // Puts what was added in order and groups it by day; before any lookup.
    void finish();

    // The recorded day, or nullptr.
    const Day* day(const QDate& date) const;
    const Filed& entry(size_t index) const { return filed[index]; }
    // The entries of the days from first to last, as positions [begin, end).
    std::pair<size_t, size_t> between(const QDate& first, const QDate& last) const;
    // The earliest recorded day; invalid for none.
    QDate firstDay() const { return days.empty() ? QDate() : days.front().date; }

private:
    std::vector<Filed> filed;
    std::vector<Day> days;
};
