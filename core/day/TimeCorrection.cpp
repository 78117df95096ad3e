/*
 * Applies an edit to one cell of the log and shares out again the overtime of the days it touches.
 * The rows as they were are kept aside, so that a day's target can be read from the old records
 * and charged to the new ones. The targets map belongs to the caller and is filled on the way;
 * passing it in again on the next edit keeps the target first read for a day.
 */
#include "TimeCorrection.h"

#include "DayRule.h"
#include "LogRows.h"
#include "WorkClock.h"
#include "WorkDay.h"

#include <QTimeZone>

#include <algorithm>

namespace {
constexpr int comeColumn = 1;
constexpr int goColumn = 2;

// The day's records in the order they were written, as the writers gave them their shares.
QList<int> rowsOfDay(const LogRows& rows, const DayRule& rule, const QDate& day)
{
    // The whole log is searched, since a record's day can differ from its date and the rows of one
    // day need not be adjacent.
    QList<int> result;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rule.entry(rows, row).day == day)
            result << row;
    }
    return result;
}

QList<WorkDay::Record> recordsOf(const LogRows& rows, const QList<int>& day, const DayRule& rule)
{
    QList<WorkDay::Record> records;
    for (const int row : day)
        records << WorkDay::Record{rule.entry(rows, row), rows.field(row, 4)};
    return records;
}

qint64 overtimeOf(const QList<WorkDay::Record>& records)
{
    qint64 sum = 0;
    for (const WorkDay::Record& record : records)
        sum += record.entry.overtimeMinutes;
    return sum;
}

bool anyStint(const QList<WorkDay::Record>& records)
{
    return std::any_of(records.cbegin(), records.cend(),
                       [](const WorkDay::Record& record) { return record.entry.isStint(); });
}
} // namespace

// A blank come or go passes as an absence; text that is no time of day, such as "8h30", makes the
// row unreadable.
bool TimeCorrection::hasUnreadableTime(const LogRows& rows, int row)
{
    LogRows::FieldBuffer buffer;
    for (const int column : {comeColumn, goColumn}) {
        const QStringView text = rows.fieldView(row, column, buffer);
        if (!text.trimmed().isEmpty() && DayRule::secondsOfDay(text) < 0)
            return true;
    }
    return false;
}

QList<TimeCorrection::Day> TimeCorrection::apply(LogRows& rows, int row, int column, const QString& value,
                                                 const DayRule& rule, const QTimeZone& zone, bool legalBreaks,
                                                 const QSet<QDate>& setByHand, QHash<QDate, double>& targets)
{
    const LogRows before = rows;
    const DayRule::Entry old = rule.entry(before, row);
    rows.setField(row, column, value);
    const DayRule::Entry now = rule.entry(rows, row);
    QList<QDate> days;
    // A changed date or time can move the record to another day; then the day it left and the day
    // it joined are both worked out, otherwise the one day just once.
    for (const QDate& day : {old.day, now.day}) {
        if (day.isValid() && !days.contains(day))
            days << day;
    }
    QList<Day> result;
    for (const QDate& date : std::as_const(days)) {
        Day day{date};
        const QList<int> oldRows = rowsOfDay(before, rule, date);
        const QList<int> newRows = rowsOfDay(rows, rule, date);
        const QList<WorkDay::Record> oldRecords = recordsOf(before, oldRows, rule);
        const QList<WorkDay::Record> records = recordsOf(rows, newRows, rule);
        day.before = overtimeOf(oldRecords);
        // Stands for the outcomes that leave the overtime as it is; resharing starts the sum
        // afresh.
        day.after = overtimeOf(records);
        // Read from the day as it was; a stint moved to a day of its own brings its own target.
        const QList<WorkDay::Record> charged =
            anyStint(oldRecords) ? oldRecords : QList<WorkDay::Record>{{old, before.field(row, 4)}};
        const bool readBefore =
            std::none_of(oldRows.cbegin(), oldRows.cend(), [&](int r) { return hasUnreadableTime(before, r); });
        // A target already in the map is not read again, since after an earlier edit the records
        // may no longer show what was charged.
        if (!targets.contains(date) && anyStint(charged) && readBefore)
            targets.insert(date, WorkDay::recordedTarget(charged, zone, legalBreaks));
        // The order matters: a day set by hand keeps that outcome even when one of its times
        // cannot be read.
        if (setByHand.contains(date))
            day.outcome = Outcome::SetByHand;
        else if (std::any_of(newRows.cbegin(), newRows.cend(), [&](int r) { return hasUnreadableTime(rows, r); }))
            day.outcome = Outcome::Unreadable;
        else if (targets.contains(date) && anyStint(records)) {
            const QList<qint64> shares = WorkDay::shares(records, zone, targets.value(date), legalBreaks);
            day.after = 0;
            for (qsizetype i = 0; i < newRows.size(); ++i) {
                rows.setField(newRows.at(i), LogRows::overtimeColumn, WorkClock::formatMinutes(double(shares.at(i))));
                day.after += shares.at(i);
            }
            day.outcome = Outcome::Reshared;
        }
        result << day;
    }
    return result;
}
