#include "SplitDayCorrection.h"

#include "LogRows.h"
#include "WorkDay.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdlib>

namespace {
// A minute's leeway: the overtime is written in whole minutes, the times in seconds.
constexpr qint64 leeway = 1;
// On the wall clock a summer-time change adds up to an hour.
constexpr qint64 wallLeeway = 60 + leeway;

// The target a record was charged: its time less its overtime, in whole minutes.
qint64 chargedTarget(const DayRule::Entry& entry, const QTimeZone& zone)
{
    return entry.presentSeconds(zone) / 60 - entry.overtimeMinutes;
}

qint64 wallChargedTarget(const DayRule::Entry& entry)
{
    return (entry.goSeconds - entry.comeSeconds + (entry.night ? 24 * 3600 : 0)) / 60 - entry.overtimeMinutes;
}

// A run of consecutive rows with one date that holds stints of one day, each charged alike.
bool looksSplit(const QList<DayRule::Entry>& entries)
{
    const DayRule::Entry& first = entries.first();
    const qint64 charged = wallChargedTarget(first);
    return charged > 0 && std::all_of(entries.begin(), entries.end(), [&](const DayRule::Entry& entry) {
               return entry.isStint() && entry.day == first.day && std::abs(wallChargedTarget(entry) - charged) <= wallLeeway;
           });
}
} // namespace

QList<SplitDayCorrection::Day> SplitDayCorrection::find(const LogRows& rows, const DayRule& rule)
{
    QList<Day> found;
    for (int begin = 0; begin < rows.rowCount();) {
        const QByteArrayView date = rows.latin1Field(begin, 0);
        const QByteArrayView dateText = date.first(std::min<qsizetype>(10, date.size()));
        int end = begin + 1;
        while (end < rows.rowCount() && rows.latin1Field(end, 0).startsWith(dateText))
            ++end;
        if (end - begin > 1) {
            QList<DayRule::Entry> entries;
            Day day;
            for (int row = begin; row < end; ++row) {
                entries << rule.entry(rows, row);
                day.rows << row;
            }
            // A day with an absence or a correction of its own is the user's to judge.
            if (looksSplit(entries)) {
                day.day = entries.first().day;
                found << day;
            }
        }
        begin = end;
    }
    return found;
}

QList<SplitDayCorrection::Day> SplitDayCorrection::corrected(const QList<Day>& found, const LogRows& rows,
                                                             const DayRule& rule, const QTimeZone& zone)
{
    QList<Day> result;
    for (Day day : found) {
        QList<WorkDay::Record> records;
        for (const int row : std::as_const(day.rows))
            records << WorkDay::Record{rule.entry(rows, row), QString()};
        const qint64 charged = chargedTarget(records.first().entry, zone);
        const bool alike = std::all_of(records.begin(), records.end(), [&](const WorkDay::Record& record) {
            return std::abs(chargedTarget(record.entry, zone) - charged) <= leeway;
        });
        if (!alike)
            continue;
        day.overtime = WorkDay::shares(records, zone, double(charged), false);
        for (const WorkDay::Record& record : std::as_const(records))
            day.before += record.entry.overtimeMinutes;
        for (const qint64 share : std::as_const(day.overtime))
            day.after += share;
        result << day;
    }
    return result;
}
