/*
 * Keeps a balance of minutes that starts from an opening value. Each record goes into the total
 * and also into its day's sum or, without a valid date, into the undated sum. upTo() answers for
 * past days from those sums, without going back to the records. Sums stop at the limits of qint64
 * instead of wrapping.
 */
#include "FlexBalance.h"

#include "LogRows.h"
#include "TimeStrings.h"

#include <QtNumeric>

#include <limits>

FlexBalance::FlexBalance(qint64 openingMinutes, const QDate& openingDate)
    : opening(openingMinutes)
    , from(openingDate)
    , totalMinutes(openingMinutes)
{
}

void FlexBalance::addRecords(const LogRows& rows)
{
    for (int row = 0; row < rows.rowCount(); ++row)
        addRecord(rows.field(row, 0), rows.field(row, LogRows::overtimeColumn));
}

void FlexBalance::addRecord(QStringView dateField, QStringView overtimeField)
{
    addRecord(recordDate(dateField), timeTextMinutes(overtimeField));
}

void FlexBalance::addRecord(const QDate& date, qint64 minutes)
{
    // Days before the opening date are already part of the opening balance and would count twice.
    // Undated records cannot be placed and are kept.
    if (date.isValid() && from.isValid() && date < from)
        return;
    totalMinutes = saturatedSum(totalMinutes, minutes);
    // try_emplace leaves an existing day alone, so several records of one day add up.
    if (date.isValid()) {
        // Logs run in date order, so the end is the right place to look first.
        qint64& day = minutesByDay.try_emplace(minutesByDay.end(), date.toJulianDay(), 0)->second;
        day = saturatedSum(day, minutes);
    } else {
        undatedMinutes = saturatedSum(undatedMinutes, minutes);
    }
}

qint64 FlexBalance::upTo(const QDate& lastDay) const
{
    // Before the opening date the answer is the bare opening balance, without the undated minutes.
    if (from.isValid() && lastDay < from)
        return opening;
    qint64 sum = saturatedSum(opening, undatedMinutes);
    const auto end = minutesByDay.upper_bound(lastDay.toJulianDay());
    for (auto it = minutesByDay.begin(); it != end; ++it)
        sum = saturatedSum(sum, it->second);
    return sum;
}

QList<qint64> FlexBalance::upTo(const QList<QDate>& lastDays) const
{
    QList<qint64> sums;
    sums.reserve(lastDays.size());
    qint64 sum = saturatedSum(opening, undatedMinutes);
    auto it = minutesByDay.begin();
    // One pass serves all days because the iterator only moves forward, so lastDays must ascend.
    // Given 31 March and then 28 February, the second sum would still hold March.
    for (const QDate& lastDay : lastDays) {
        if (from.isValid() && lastDay < from) {
            sums << opening;
            continue;
        }
        for (; it != minutesByDay.end() && it->first <= lastDay.toJulianDay(); ++it)
            sum = saturatedSum(sum, it->second);
        sums << sum;
    }
    return sums;
}

QDate FlexBalance::recordDate(QStringView dateField)
{
    const QStringView text = dateField.trimmed().left(10);
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return {};
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = text.mid(0, 2).toInt(&dayOk);
    const int month = text.mid(3, 2).toInt(&monthOk);
    const int year = text.mid(6, 4).toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return {};
    return QDate(year, month, day);
}

qint64 FlexBalance::saturatedSum(qint64 a, qint64 b)
{
    qint64 sum;
    // Two numbers overflow only when their signs agree, so the sign of b alone tells which limit
    // was passed.
    if (qAddOverflow(a, b, &sum))
        return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return sum;
}

QString FlexBalance::signedText(qint64 minutes)
{
    const QString text = minutesToTimeText(minutes);
    // Zero gets the plus sign too.
    return minutes < 0 ? text : QLatin1Char('+') + text;
}
