/*
 * Joins the rows of a log and of a copy, and settles what that changes within a day. merge decides
 * row by row what stays, what comes in and what the memory of removed records holds back, then
 * weaves the copy's rows into the log's order and names the days with rows from both sides. For
 * such days shareDays can then write new overtime fields, while overlappingRows finds clashing
 * rows in a finished set. All three measure a stint in seconds from midnight, for its order or its
 * overlap.
 */
#include "LogMerge.h"

#include "MergeMemory.h"
#include "WorkClock.h"
#include "WorkDay.h"

#include <QHash>
#include <QSet>
#include <QTime>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {
constexpr int secondsPerDay = 24 * 60 * 60;

// A record's stint as seconds from its day's midnight: a night ends after the next midnight.
std::pair<int, int> stintOf(const DayRule::Entry& entry)
{
    // An absence has no times: -1 sorts it before the day's stints and keeps it out of every
    // overlap.
    if (!entry.isStint())
        return {-1, -1};
    // A night from 22:00 to 06:00 becomes 79200 to 108000 (21600 + 86400). Without the night flag,
    // a go before the come is raised to the come, so no stint has a negative length.
    return {entry.comeSeconds,
            entry.night ? entry.goSeconds + secondsPerDay : std::max(entry.goSeconds, entry.comeSeconds)};
}

bool overlap(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    if (a.first < 0 || b.first < 0)
        return false;
    // Stints that touch do not overlap: for 08:00 to 12:00 and 12:00 to 16:00, 43200 < 43200 is
    // false. Equal starts are tested apart, because the second test misses a stint of no length.
    return a.first == b.first || (a.first < b.second && b.first < a.second);
}

void appendRow(LogMerge::Result& result, const LogRows& from, int row, bool fromCopy)
{
    // Row and origin are added together, so that origins[i] tells the source of row i;
    // LogText::takeMerge rebuilds the lines from that.
    result.rows.appendRecord(from.fields(row));
    result.origins.push_back({fromCopy, row});
}
} // namespace

QByteArray LogMerge::sameRecordKey(const QByteArray& recordKey)
{
    QList<QByteArray> fields = recordKey.split('\0');
    // A key of another shape goes back unchanged, and so does an absence's: two absences of one
    // day with different overtime stay two records.
    if (fields.size() != LogRows::columnCount)
        return recordKey;
    const auto isTime = [](const QByteArray& field) { return DayRule::secondsOfDay(QString::fromLatin1(field)) >= 0; };
    // A stint is known by its day, times and job: its overtime is the share the merge gives it anew.
    if (isTime(fields[1]) && isTime(fields[2]))
        fields[LogRows::overtimeColumn].clear();
    return fields.join('\0');
}

std::vector<LogMerge::Place> LogMerge::placesOf(const LogRows& rows, const DayRule& rule)
{
    std::vector<Place> places;
    places.reserve(size_t(rows.rowCount()));
    for (int row = 0; row < rows.rowCount(); ++row) {
        const DayRule::Entry entry = rule.entry(rows, row);
        places.push_back({entry.day, entry.comeSeconds});
    }
    return places;
}

LogMerge::Result LogMerge::merge(const LogRows& log, const LogRows& copy, const MergeMemory& memory,
                                 const DayRule& rule)
{
    const std::vector<Place> logPlaces = placesOf(log, rule);
    const std::vector<Place> copyPlaces = placesOf(copy, rule);
    // The log's keys lack a stint's share, while the copy's are whole. A stint of the copy with
    // another share therefore counts as already in the log, but a log record is found in the copy
    // only when every field agrees.
    QSet<QByteArray> inLog;
    for (int row = 0; row < log.rowCount(); ++row)
        inLog.insert(sameRecordKey(log.recordKey(row)));
    QSet<QByteArray> inCopy;
    for (int row = 0; row < copy.rowCount(); ++row)
        inCopy.insert(copy.recordKey(row));

    Result result;
    QList<int> kept;
    for (int row = 0; row < log.rowCount(); ++row) {
        const QByteArray key = log.recordKey(row);
        if (!inCopy.contains(key) && memory.remembers(key))
            ++result.dropped;
        else
            kept << row;
    }
    QList<int> added;
    QSet<QByteArray> taken;
    for (int row = 0; row < copy.rowCount(); ++row) {
        const QByteArray key = copy.recordKey(row);
        const QByteArray same = sameRecordKey(key);
        if (inLog.contains(same) || taken.contains(same))
            continue;
        // Marked before the memory is asked, so that a record standing twice in the copy is added
        // or reported once.
        taken.insert(same);
        if (memory.remembers(key) || memory.remembersSame(same))
            result.leftOut << row;
        else
            added << row;
    }
    // Undated records last, the rest by day and arrival.
    std::stable_sort(added.begin(), added.end(), [&](int a, int b) {
        const Place& placeA = copyPlaces[size_t(a)];
        const Place& placeB = copyPlaces[size_t(b)];
        if (placeA.day.isValid() != placeB.day.isValid())
            return placeA.day.isValid();
        return placeA < placeB;
    });
    result.added = int(added.size());

    // Built from the kept rows, so a day whose log records were all dropped is not shared. Nor is
    // a day to which the copy adds nothing.
    std::map<QDate, QList<int>> logByDay;
    for (int row : kept)
        logByDay[logPlaces[size_t(row)].day] << row;
    QSet<QDate> shared;
    QSet<QDate> overlapping;
    for (int row : added) {
        const QDate day = copyPlaces[size_t(row)].day;
        const auto same = logByDay.find(day);
        if (!day.isValid() || same == logByDay.end())
            continue;
        shared.insert(day);
        for (int logRow : same->second) {
            if (overlap(stintOf(rule.entry(copy, row)), stintOf(rule.entry(log, logRow))))
                overlapping.insert(day);
        }
    }
    result.sharedDays = QList<QDate>(shared.cbegin(), shared.cend());
    result.overlapDays = QList<QDate>(overlapping.cbegin(), overlapping.cend());
    std::sort(result.sharedDays.begin(), result.sharedDays.end());
    std::sort(result.overlapDays.begin(), result.overlapDays.end());

    // A copy's record goes in before the first log record that begins after it.
    auto next = added.cbegin();
    for (int row : kept) {
        const Place& place = logPlaces[size_t(row)];
        // With 08:00 and 13:00 in the log and 10:00 from the copy, 10:00 is not before 08:00 and
        // waits, then goes in ahead of 13:00. At an equal arrival the log's record comes first. An
        // undated log row lets nothing in before it.
        while (place.day.isValid() && next != added.cend() && copyPlaces[size_t(*next)].day.isValid() &&
               copyPlaces[size_t(*next)] < place)
            appendRow(result, copy, *next++, true);
        appendRow(result, log, row, false);
    }
    while (next != added.cend())
        appendRow(result, copy, *next++, true);
    return result;
}

QList<int> LogMerge::overlappingRows(const LogRows& rows, const DayRule& rule)
{
    // Most days hold one record. A cheap first pass counts the records that may fall on each date
    // (a night, or an arrival before the day change, may belong to the day before); only records
    // that share a date with another are read whole.
    const int changeSeconds = rule.dayChange().msecsSinceStartOfDay() / 1000;
    std::vector<qint64> dates(size_t(rows.rowCount()), 0);
    std::vector<bool> mayBeEarlier(size_t(rows.rowCount()), false);
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    LogRows::FieldBuffer buffer;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate date = DayRule::recordDate(rows.fieldView(row, 0, buffer));
        if (!date.isValid())
            continue;
        dates[size_t(row)] = date.toJulianDay();
        const int come = DayRule::secondsOfDay(rows.fieldView(row, 1, buffer));
        const int go = DayRule::secondsOfDay(rows.fieldView(row, 2, buffer));
        mayBeEarlier[size_t(row)] = come >= 0 && go >= 0 && (go < come || come < changeSeconds);
        // One day lower than the date itself, so that the day before the earliest record has a
        // slot in perDate too.
        first = std::min(first, dates[size_t(row)] - 1);
        last = std::max(last, dates[size_t(row)]);
    }
    if (first > last)
        return {};
    std::vector<int> perDate(size_t(last - first + 1), 0);
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (dates[size_t(row)] == 0)
            continue;
        ++perDate[size_t(dates[size_t(row)] - first)];
        if (mayBeEarlier[size_t(row)])
            ++perDate[size_t(dates[size_t(row)] - first - 1)];
    }
    QHash<QDate, QList<int>> byDay;
    QHash<int, std::pair<int, int>> stints;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const qint64 date = dates[size_t(row)];
        // The counts include the row itself, so 2 means company. A lone night of 24 May, 22:00 to
        // 06:00, counts 1 on the 24th and 1 on the 23rd and is skipped; a record on the 23rd
        // raises that count to 2, and both are read.
        if (date == 0 || (perDate[size_t(date - first)] < 2 &&
                          !(mayBeEarlier[size_t(row)] && perDate[size_t(date - first - 1)] > 1)))
            continue;
        const DayRule::Entry entry = rule.entry(rows, row);
        if (entry.day.isValid() && entry.isStint()) {
            byDay[entry.day] << row;
            stints.insert(row, stintOf(entry));
        }
    }
    QSet<int> marked;
    for (const QList<int>& day : std::as_const(byDay)) {
        for (int i = 0; i < day.size(); ++i) {
            for (int j = i + 1; j < day.size(); ++j) {
                if (overlap(stints.value(day[i]), stints.value(day[j]))) {
                    marked.insert(day[i]);
                    marked.insert(day[j]);
                }
            }
        }
    }
    QList<int> result(marked.cbegin(), marked.cend());
    std::sort(result.begin(), result.end());
    return result;
}

// The caller must leave overlapping days out of days, as ConflictMerge::combine does: nothing here
// tests for them.
void LogMerge::shareDays(LogRows& rows, const QList<QDate>& days, const DayRule& rule, const QTimeZone& zone,
                         bool legalBreaks)
{
    QHash<QDate, QList<int>> byDay;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate day = rule.entry(rows, row).day;
        if (days.contains(day))
            byDay[day] << row;
    }
    for (QList<int>& day : byDay) {
        std::stable_sort(day.begin(), day.end(), [&](int a, int b) {
            return stintOf(rule.entry(rows, a)).first < stintOf(rule.entry(rows, b)).first;
        });
        QList<WorkDay::Record> records;
        for (int row : std::as_const(day))
            records << WorkDay::Record{rule.entry(rows, row), rows.field(row, 4)};
        const auto first = std::find_if(records.cbegin(), records.cend(),
                                        [](const WorkDay::Record& record) { return record.entry.isStint(); });
        // A day of absences alone has no stint to take a target from and keeps its fields.
        if (first == records.cend())
            continue;
        const double target = WorkDay::chargedTarget(*first, zone, legalBreaks);
        const QList<qint64> shares = WorkDay::shares(records, zone, target, legalBreaks);
        // The records were gathered in the order of day, so shares[i] belongs to row day[i].
        for (int i = 0; i < day.size(); ++i)
            rows.setField(day[i], LogRows::overtimeColumn, WorkClock::formatMinutes(double(shares[i])));
    }
}
