/*
 * Files row numbers under their working day in one sorted array, with a second array that marks
 * where each day's run begins. Rows are added first, then finish() sorts and groups them; day()
 * and between() search by halving and give wrong results on unsorted entries. of() does all these
 * steps for a whole log.
 */
#include "DayIndex.h"

#include "DayRule.h"
#include "LogRows.h"

#include <algorithm>

DayIndex DayIndex::of(const LogRows& rows, const DayRule& rule, const QDate& first, const QDate& last)
{
    DayIndex index;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate date = DayRule::recordDate(rows, row);
        if (!DayRule::mayBelongTo(date, first, last))
            continue;
        // The working day can be earlier than the record's date, as for a night stint, so the
        // bounds are checked again on the day itself.
        const QDate day = rule.entry(rows, row, date).day;
        if (day.isValid() && (!first.isValid() || day >= first) && (!last.isValid() || day <= last))
            index.add(day, row);
    }
    index.finish();
    return index;
}

void DayIndex::finish()
{
    const auto byDate = [](const Filed& a, const Filed& b) { return a.date < b.date; };
    // A log written day by day is in order already.
    if (!std::is_sorted(filed.begin(), filed.end(), byDate))
        std::stable_sort(filed.begin(), filed.end(), byDate);
    // Groups are rebuilt from scratch, so finish() can run again after further rows; pointers from
    // day() do not survive that.
    days.clear();
    days.reserve(filed.size());
    for (size_t i = 0; i < filed.size();) {
        Day day{filed[i].date, i, 0};
        for (; i < filed.size() && filed[i].date == day.date; ++i)
            ++day.entryCount;
        days.push_back(day);
    }
}

const DayIndex::Day* DayIndex::day(const QDate& date) const
{
    const auto it =
        std::lower_bound(days.begin(), days.end(), date, [](const Day& d, const QDate& key) { return d.date < key; });
    return it != days.end() && it->date == date ? &*it : nullptr;
}

std::pair<size_t, size_t> DayIndex::between(const QDate& first, const QDate& last) const
{
    const auto before = [](const Filed& f, const QDate& key) { return f.date < key; };
    const auto begin = std::lower_bound(filed.begin(), filed.end(), first, before);
    // The search starts at begin, so a last day before the first gives an empty range. With
    // entries on the 1st, 1st and 3rd, asking for the 1st to the 2nd gives positions 0 to 2, end
    // excluded.
    const auto end =
        std::upper_bound(begin, filed.end(), last, [](const QDate& key, const Filed& f) { return key < f.date; });
    return {size_t(begin - filed.begin()), size_t(end - filed.begin())};
}
