/*
 * Adds the overtime of records to a running total and to sums per Julian day, from which upTo()
 * answers for a given date. Adding only appends; the first upTo() after a day came out of order
 * sorts and merges the entries. Later questions go on from the remembered walk where they can.
 * Since upTo() changes these members although it is const, calls on one object must not run at the
 * same time.
 */
#include "FlexBalance.h"

#include "LogRows.h"
#include "TimeStrings.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

FlexBalance::FlexBalance(qint64 openingMinutes, const QDate& openingDate, const DayRule& rule)
    : opening(openingMinutes)
    , from(openingDate)
    , rule(rule)
    , totalMinutes(openingMinutes)
{
}

void FlexBalance::addRecords(const LogRows& rows)
{
    for (int row = 0; row < rows.rowCount(); ++row) {
        const DayRule::Entry entry = rule.entry(rows, row);
        addRecord(entry.day, entry.overtimeMinutes);
    }
}

void FlexBalance::addRecord(QStringView dateField, QStringView comeField, QStringView goField,
                            QStringView overtimeField)
{
    const DayRule::Entry entry = rule.entry(dateField, comeField, goField, overtimeField);
    addRecord(entry.day, entry.overtimeMinutes);
}

void FlexBalance::addRecord(const QDate& date, qint64 minutes)
{
    // Drops the remembered walk: the new record may fall on a day already passed, and a merge
    // would shift the index.
    walkedDays = 0;
    if (!date.isValid())
        ++undated;
    if (date.isValid() && from.isValid() && date < from)
        return;
    totalMinutes = saturatedSum(totalMinutes, minutes);
    if (date.isValid()) {
        const qint64 day = date.toJulianDay();
        // Only the last entry is compared. Days 5, 6, 5 make three entries, and the step back from
        // 6 to 5 marks them for sortDays(), which joins the two.
        if (!minutesByDay.empty() && minutesByDay.back().julianDay == day) {
            minutesByDay.back().minutes = saturatedSum(minutesByDay.back().minutes, minutes);
            return;
        }
        if (!minutesByDay.empty() && day < minutesByDay.back().julianDay)
            daysInOrder = false;
        minutesByDay.push_back({day, minutes});
    } else {
        undatedMinutes = saturatedSum(undatedMinutes, minutes);
    }
}

qint64 FlexBalance::upTo(const QDate& lastDay) const
{
    return upTo(QList<QDate>{lastDay}).first();
}

QList<qint64> FlexBalance::upTo(const QList<QDate>& lastDays) const
{
    sortDays();
    QList<qint64> sums;
    sums.reserve(lastDays.size());
    qint64 sum = saturatedSum(opening, undatedMinutes);
    // Counts the day entries already contained in sum. If the first date lies before the last
    // entry walked, the walk starts again from the opening balance.
    size_t next = 0;
    // A later day goes on from where the last answer ended: the sums are added in the same order.
    if (walkedDays > 0 && !lastDays.isEmpty() &&
        lastDays.first().toJulianDay() >= minutesByDay[walkedDays - 1].julianDay) {
        next = walkedDays;
        sum = walkedSum;
    }
    for (const QDate& lastDay : lastDays) {
        if (from.isValid() && lastDay < from) {
            // The undated minutes are left out here as well.
            sums << opening;
            continue;
        }
        // The index only moves forward, hence the ascending dates: with entries on days 5 and 8,
        // asking for 6 and 9 adds one entry for each answer.
        for (; next < minutesByDay.size() && minutesByDay[next].julianDay <= lastDay.toJulianDay(); ++next)
            sum = saturatedSum(sum, minutesByDay[next].minutes);
        sums << sum;
    }
    walkedDays = next;
    walkedSum = sum;
    return sums;
}

void FlexBalance::sortDays() const
{
    if (daysInOrder)
        return;
    // Saturated sums can depend on their order, so entries of the same day keep the order in which
    // they came.
    std::stable_sort(minutesByDay.begin(), minutesByDay.end(),
                     [](const DayMinutes& a, const DayMinutes& b) { return a.julianDay < b.julianDay; });
    std::vector<DayMinutes> merged;
    merged.reserve(minutesByDay.size());
    for (const DayMinutes& day : minutesByDay) {
        if (!merged.empty() && merged.back().julianDay == day.julianDay)
            merged.back().minutes = saturatedSum(merged.back().minutes, day.minutes);
        else
            merged.push_back(day);
    }
    minutesByDay = std::move(merged);
    daysInOrder = true;
}

qint64 FlexBalance::saturatedSum(qint64 a, qint64 b)
{
    qint64 sum;
    if (qAddOverflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

QString FlexBalance::signedText(qint64 minutes)
{
    const QString text = minutesToTimeText(minutes);
    // Zero takes the plus too; a negative text brings its own minus.
    return minutes < 0 ? text : QLatin1Char('+') + text;
}
