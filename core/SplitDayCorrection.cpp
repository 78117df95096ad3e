/*
 * Sorts the log's stints by day and passes each day with at least two of them, and no other dated
 * record, to check(). That appends a correction when the targets implied by the stints agree. The
 * log itself is only read: the result lists the rows concerned with their new overtime, and
 * applying it is up to the caller.
 */
#include "SplitDayCorrection.h"

#include "LogRows.h"
#include "WorkDay.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// Carries the table row along, since sorting by day loses the position in the log.
struct Stint {
    DayRule::Entry entry;
    int row;
};

// The target a record was charged: its time less its overtime, in whole minutes.
qint64 chargedTarget(const DayRule::Entry& entry, const QTimeZone& zone)
{
    // A stint of 4:00 with -3:30 gives 240 + 210 = 450 minutes, the full 7.5 hours.
    return entry.presentSeconds(zone) / 60 - entry.overtimeMinutes;
}

bool chargedEachTheSame(const std::vector<Stint>& day, const QTimeZone& zone)
{
    // Each stint is compared with the first, not with its neighbour, so 450, 449 and 451 pass
    // together. A first target of zero or less rules the day out.
    const qint64 first = chargedTarget(day.front().entry, zone);
    // A minute's leeway: the overtime is written in whole minutes, the times in seconds.
    return first > 0 && std::all_of(day.begin(), day.end(), [&](const Stint& stint) {
               return std::abs(chargedTarget(stint.entry, zone) - first) <= 1;
           });
}

void check(const std::vector<Stint>& day, const QTimeZone& zone, QList<SplitDayCorrection::Day>& found)
{
    // The size test must come first, because the comparison reads the front element.
    if (day.size() < 2 || !chargedEachTheSame(day, zone))
        return;
    QList<WorkDay::Record> records;
    SplitDayCorrection::Day correction;
    correction.day = day.front().entry.day;
    for (const Stint& stint : day) {
        records << WorkDay::Record{stint.entry, QString()};
        correction.rows << stint.row;
        correction.before += stint.entry.overtimeMinutes;
    }
    // The first stint's target stands for the whole day. For 4:00 and 4:30 at 450 minutes, before
    // is -210 - 180 = -390 and after is 510 - 450 = 60.
    correction.overtime = WorkDay::shares(records, zone, double(chargedTarget(day.front().entry, zone)), false);
    for (const qint64 share : std::as_const(correction.overtime))
        correction.after += share;
    found << correction;
}
} // namespace

QList<SplitDayCorrection::Day> SplitDayCorrection::find(const LogRows& rows, const DayRule& rule,
                                                        const QTimeZone& zone)
{
    std::vector<Stint> stints;
    std::vector<QDate> otherDays;
    LogRows::FieldBuffer date;
    LogRows::FieldBuffer come;
    LogRows::FieldBuffer go;
    LogRows::FieldBuffer overtime;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const DayRule::Entry entry = rule.entry(rows.fieldView(row, 0, date), rows.fieldView(row, 1, come),
                                                rows.fieldView(row, 2, go),
                                                rows.fieldView(row, LogRows::overtimeColumn, overtime));
        // A record that is neither a stint nor has a valid day is left out of both lists.
        if (entry.isStint())
            stints.push_back({entry, row});
        else if (entry.day.isValid())
            otherDays.push_back(entry.day);
    }
    // Stable, so that a day's stints, and with them the correction's rows, stay in log order.
    std::stable_sort(stints.begin(), stints.end(),
                     [](const Stint& a, const Stint& b) { return a.entry.day < b.entry.day; });
    // The binary search below needs this order.
    std::sort(otherDays.begin(), otherDays.end());
    QList<Day> found;
    for (auto begin = stints.begin(); begin != stints.end();) {
        const auto end = std::find_if(begin, stints.end(),
                                      [&](const Stint& stint) { return stint.entry.day != begin->entry.day; });
        // A day with an absence or a correction of its own is the user's to judge.
        if (end - begin > 1 && !std::binary_search(otherDays.begin(), otherDays.end(), begin->entry.day))
            check(std::vector<Stint>(begin, end), zone, found);
        begin = end;
    }
    return found;
}
