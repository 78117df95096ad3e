/*
 * Joins a log with a conflict copy and finds records whose times collide. The merge compares both
 * sides by record key, asks the merge memory about keys that one side lacks, sorts the copy's new
 * rows, notes the days that both sides share and then interleaves the rows. Overlap marking
 * applies the same stint comparison within a single log. Both work on row indexes and leave their
 * inputs unchanged.
 */
#include "LogMerge.h"

#include "FlexBalance.h"
#include "MergeMemory.h"

#include <QHash>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <map>
#include <utility>

namespace {
constexpr int secondsPerDay = 24 * 60 * 60;

// A record's stint as seconds from its day's midnight; a go before the come ends on the next day.
std::pair<int, int> stintOf(const LogRows& rows, int row)
{
    // Gives -1 for an empty or unreadable time, which makes the whole stint {-1, -1} and keeps it
    // out of overlap checks.
    const auto time = [&](int column) {
        const QString text = rows.field(row, column).trimmed();
        const QTime parsed = QTime::fromString(text, text.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
        return parsed.isValid() ? parsed.msecsSinceStartOfDay() / 1000 : -1;
    };
    const int come = time(1);
    int go = time(2);
    if (come < 0 || go < 0)
        return {-1, -1};
    // 22:00 to 06:00 becomes 79200 and 21600 + 86400 = 108000. Equal times stay a stint of length
    // zero.
    if (go < come)
        go += secondsPerDay;
    return {come, go};
}

bool overlap(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    if (a.first < 0 || b.first < 0)
        return false;
    // Ends are exclusive, so 08:00-12:00 and 12:00-13:00 do not overlap. The equal start is tested
    // separately because a stint of length zero would otherwise miss its twin.
    return a.first == b.first || (a.first < b.second && b.first < a.second);
}

void appendRow(LogRows& to, const LogRows& from, int row)
{
    to.appendRecord(from.fields(row));
}
} // namespace

QDate LogMerge::dayOf(const LogRows& rows, int row)
{
    LogRows::FieldBuffer buffer;
    return FlexBalance::recordDate(rows.fieldView(row, 0, buffer));
}

LogMerge::Result LogMerge::merge(const LogRows& log, const LogRows& copy, const MergeMemory& memory)
{
    QSet<QByteArray> inLog;
    for (int row = 0; row < log.rowCount(); ++row)
        inLog.insert(log.recordKey(row));
    QSet<QByteArray> inCopy;
    for (int row = 0; row < copy.rowCount(); ++row)
        inCopy.insert(copy.recordKey(row));

    Result result;
    QList<int> kept;
    for (int row = 0; row < log.rowCount(); ++row) {
        const QByteArray key = log.recordKey(row);
        // A remembered key that the copy still holds stays, since both sides have it. Repeated
        // records within the log are all kept.
        if (!inCopy.contains(key) && memory.remembers(key))
            ++result.dropped;
        else
            kept << row;
    }
    QList<int> added;
    QSet<QByteArray> taken;
    for (int row = 0; row < copy.rowCount(); ++row) {
        const QByteArray key = copy.recordKey(row);
        // Unlike the log's own repeats, a record that stands twice in the copy is added once.
        if (inLog.contains(key) || memory.remembers(key) || taken.contains(key))
            continue;
        taken.insert(key);
        added << row;
    }
    // Undated records last, the rest by day and arrival.
    std::stable_sort(added.begin(), added.end(), [&](int a, int b) {
        const QDate dayA = dayOf(copy, a);
        const QDate dayB = dayOf(copy, b);
        if (dayA.isValid() != dayB.isValid())
            return dayA.isValid();
        if (dayA != dayB)
            return dayA < dayB;
        // Come fields compare as text; equal ones keep the copy's order because the sort is
        // stable.
        return copy.field(a, 1) < copy.field(b, 1);
    });
    result.added = int(added.size());

    std::map<QDate, QList<int>> logByDay;
    for (int row : kept)
        logByDay[dayOf(log, row)] << row;
    QSet<QDate> shared;
    QSet<QDate> overlapping;
    for (int row : added) {
        const QDate day = dayOf(copy, row);
        const auto same = logByDay.find(day);
        // Undated log rows share one map entry under the invalid date, so an undated record must
        // not match it.
        if (!day.isValid() || same == logByDay.end())
            continue;
        shared.insert(day);
        for (int logRow : same->second) {
            if (overlap(stintOf(copy, row), stintOf(log, logRow)))
                overlapping.insert(day);
        }
    }
    result.sharedDays = QList<QDate>(shared.cbegin(), shared.cend());
    result.overlapDays = QList<QDate>(overlapping.cbegin(), overlapping.cend());
    std::sort(result.sharedDays.begin(), result.sharedDays.end());
    std::sort(result.overlapDays.begin(), result.overlapDays.end());

    // A copy's record goes in before the first log record of a later day.
    auto next = added.cbegin();
    for (int row : kept) {
        const QDate day = dayOf(log, row);
        // Log days 3, 3, 5 and copy days 3, 4 give log 3, log 3, copy 3, copy 4, log 5. An undated
        // log row pulls nothing in before it, and undated copy records wait for the loop at the
        // end.
        while (day.isValid() && next != added.cend() && dayOf(copy, *next).isValid() && dayOf(copy, *next) < day)
            appendRow(result.rows, copy, *next++);
        appendRow(result.rows, log, row);
    }
    while (next != added.cend())
        appendRow(result.rows, copy, *next++);
    return result;
}

QList<int> LogMerge::overlappingRows(const LogRows& rows)
{
    QHash<QDate, QList<int>> byDay;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate day = dayOf(rows, row);
        if (day.isValid())
            byDay[day] << row;
    }
    QSet<int> marked;
    for (const QList<int>& day : std::as_const(byDay)) {
        for (int i = 0; i < day.size(); ++i) {
            // Each pair is compared once, and only among records of the same date field, so a
            // stint past midnight is not held against the next day's.
            for (int j = i + 1; j < day.size(); ++j) {
                if (overlap(stintOf(rows, day[i]), stintOf(rows, day[j]))) {
                    marked.insert(day[i]);
                    marked.insert(day[j]);
                }
            }
        }
    }
    // The set lists a row once however many others it overlaps, but has no order, hence the sort.
    QList<int> result(marked.cbegin(), marked.cend());
    std::sort(result.begin(), result.end());
    return result;
}
