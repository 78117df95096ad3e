/*
 * Goes through the log once at construction: the rule gives each record its day, the account books
 * its overtime, and the index files its row number. Filing must be finished before a day is looked
 * up. entries and workDay then read the shared rows again through the filed numbers, applying the
 * rule anew.
 */
#include "DayBook.h"

#include "LogRows.h"

#include <algorithm>

namespace {
const int jobColumn = 4;
} // namespace

DayBook::DayBook(LogRows logRows, qint64 openingMinutes, const QDate& openingDate, const DayRule& rule,
                 const QTimeZone& zone)
    : DayBook(std::make_shared<const LogRows>(std::move(logRows)), openingMinutes, openingDate, rule, zone)
{
}

DayBook::DayBook(std::shared_ptr<const LogRows> logRows, qint64 openingMinutes, const QDate& openingDate,
                 const DayRule& rule, const QTimeZone& zone, const Span& span, const RecordSink& everyRecord)
    : rows(std::move(logRows))
    , rule(rule)
    , zone(zone)
    , openingDate(openingDate)
    , account(openingMinutes, openingDate, rule)
{
    // Only an open book files nearly every row; for a span this would reserve far too much.
    if (!span.first.isValid() && !span.last.isValid())
        filed.reserve(size_t(rows->rowCount()));
    for (int row = 0; row < rows->rowCount(); ++row)
        addRecord(row, span, everyRecord);
    filed.finish();
}

DayBook::~DayBook() = default;

void DayBook::addRecord(int row, const Span& span, const RecordSink& everyRecord)
{
    const QDate date = DayRule::recordDate(*rows, row);
    if (span.first.isValid() || span.last.isValid()) {
        // After the span, a record changes no balance asked for; before it and the opening date as
        // well, it counts nothing, unless someone wants to hear of it.
        const bool after = !DayRule::mayBelongTo(date, {}, span.last);
        // With a span from 1 March and an opening on 1 February, a record of 10 January is passed
        // over, while one of 10 February is booked but not filed.
        const bool uncounted =
            date.isValid() && span.first.isValid() && date < span.first && openingDate.isValid() && date < openingDate;
        if (after || (uncounted && !everyRecord)) {
            passOver(row, date);
            return;
        }
    }
    const DayRule::Entry entry = rule.entry(*rows, row, date);
    // Booked before the day is tested, because the account also counts the undated records.
    account.addRecord(entry.day, entry.overtimeMinutes);
    if (!entry.day.isValid())
        return;
    if (!earliestDay.isValid() || entry.day < earliestDay)
        earliestDay = entry.day;
    // The test above went by the record's date; the day the rule gave it decides here.
    if (span.last.isValid() && entry.day > span.last)
        return;
    if (everyRecord)
        everyRecord(*rows, row, entry.day);
    if (!span.first.isValid() || entry.day >= span.first)
        filed.add(entry.day, row);
}

void DayBook::passOver(int row, const QDate& date)
{
    // A record's day lies at most latestShift days before its date. If even that is no earlier
    // than the earliest day known, the rule need not be applied.
    if (earliestDay.isValid() && date.addDays(-DayRule::latestShift) >= earliestDay)
        return;
    const QDate day = rule.entry(*rows, row, date).day;
    if (day.isValid() && (!earliestDay.isValid() || day < earliestDay))
        earliestDay = day;
}

QList<DayBook::Entry> DayBook::entries(const Day& day) const
{
    QList<Entry> result;
    // The entries of a day lie side by side in the index, so a start and a count describe them.
    for (size_t i = day.firstEntry; i < day.firstEntry + day.entryCount; ++i) {
        const int row = filed.entry(i).row;
        result << Entry{filed.entry(i).date, rows->fields(row), rule.entry(*rows, row).isStint()};
    }
    return result;
}

WorkDay DayBook::workDay(const Day& day) const
{
    WorkDay result;
    LogRows::FieldBuffer job;
    // The time in the zone is looked up only for the days on show.
    for (size_t i = day.firstEntry; i < day.firstEntry + day.entryCount; ++i) {
        const int row = filed.entry(i).row;
        result.addEntry(rule.entry(*rows, row), rows->fieldView(row, jobColumn, job), zone);
    }
    return result;
}

QDate DayBook::firstCountedDay() const
{
    if (!earliestDay.isValid())
        return openingDate;
    // An opening on 1 January with a first record on 15 January gives the 15th; a first record in
    // December gives 1 January.
    return openingDate.isValid() ? std::max(openingDate, earliestDay) : earliestDay;
}
