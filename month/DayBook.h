#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

class DayTargets;
class LogRows;

// The log's records filed under the day on which each began, with every day's time present and
// overtime against its target, and the running balance over all days. Built once per load, so that
// any month and its balance are a lookup.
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
        qint64 presentMinutes = 0;
        qint64 overtimeMinutes = 0;
        bool worked = false;
        // The balance at the end of this day.
        qint64 balance = 0;
    };

    DayBook(const LogRows& rows, const DayTargets& targets);

    const std::vector<Entry>& entries() const { return allEntries; }
    // The recorded day, or nullptr.
    const Day* day(const QDate& date) const;
    qint64 balanceBefore(const QDate& date) const;
    qint64 balanceThrough(const QDate& date) const { return balanceBefore(date.addDays(1)); }
    // Records whose date field is no date: they belong to no day.
    int undatedCount() const { return undated; }

    // "dd.MM.yyyy" at the start of the date field, the weekday after it ignored.
    static QDate recordDate(QStringView field);
    // "hh:mm:ss" or "hh:mm"; -1 for anything else.
    static int secondsOfDay(QStringView time);

private:
    void addEntry(const QStringList& fields);
    void bookDays(const DayTargets& targets);

    std::vector<Entry> allEntries;
    std::vector<Day> days;
    int undated = 0;
};
