#include "DayBook.h"

#include "LogRows.h"

#include <algorithm>

namespace {
const int jobColumn = 4;
} // namespace

DayBook::DayBook(LogRows logRows, qint64 openingMinutes, const QDate& openingDate, const DayRule& rule,
                 const QTimeZone& zone)
    : rows(std::make_unique<LogRows>(std::move(logRows)))
    , rule(rule)
    , zone(zone)
    , openingDate(openingDate)
    , account(openingMinutes, openingDate, rule)
{
    filed.reserve(size_t(rows->rowCount()));
    for (int row = 0; row < rows->rowCount(); ++row)
        addEntry(row);
    const auto byDate = [](const Filed& a, const Filed& b) { return a.date < b.date; };
    // A log written day by day is in order already.
    if (!std::is_sorted(filed.begin(), filed.end(), byDate))
        std::stable_sort(filed.begin(), filed.end(), byDate);
    bookDays();
}

DayBook::~DayBook() = default;

void DayBook::addEntry(int row)
{
    const DayRule::Entry entry = rule.entry(*rows, row);
    account.addRecord(entry.day, entry.overtimeMinutes);
    if (entry.day.isValid())
        filed.push_back({entry.day, row});
}

void DayBook::bookDays()
{
    days.reserve(filed.size());
    for (size_t i = 0; i < filed.size();) {
        Day day;
        day.date = filed[i].date;
        day.firstEntry = i;
        for (; i < filed.size() && filed[i].date == day.date; ++i)
            ++day.entryCount;
        days.push_back(day);
    }
}

QList<DayBook::Entry> DayBook::entries(const Day& day) const
{
    QList<Entry> result;
    for (size_t i = day.firstEntry; i < day.firstEntry + day.entryCount; ++i)
        result << Entry{filed[i].date, rows->fields(filed[i].row), rule.entry(*rows, filed[i].row).isStint()};
    return result;
}

WorkDay DayBook::workDay(const Day& day) const
{
    WorkDay result;
    LogRows::FieldBuffer job;
    // The time in the zone is looked up only for the days on show.
    for (size_t i = day.firstEntry; i < day.firstEntry + day.entryCount; ++i)
        result.addEntry(rule.entry(*rows, filed[i].row), rows->fieldView(filed[i].row, jobColumn, job), zone);
    return result;
}

QDate DayBook::firstCountedDay() const
{
    if (days.empty())
        return openingDate;
    return openingDate.isValid() ? std::max(openingDate, days.front().date) : days.front().date;
}

const DayBook::Day* DayBook::day(const QDate& date) const
{
    const auto it =
        std::lower_bound(days.begin(), days.end(), date, [](const Day& d, const QDate& key) { return d.date < key; });
    return it != days.end() && it->date == date ? &*it : nullptr;
}
