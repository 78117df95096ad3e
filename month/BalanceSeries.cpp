/*
 * Pairs dates with balances in minutes for two series: the days of one month, and the twelve
 * months ending with it. Both build their dates in ascending order, as the book requires, and
 * pointsAt fetches all balances in one call.
 */
#include "BalanceSeries.h"

#include "DayBook.h"

namespace {
QList<BalanceSeries::Point> pointsAt(const DayBook& book, const QList<QDate>& dates, const QList<QDate>& lastDays)
{
    const QList<qint64> balances = book.balancesThrough(lastDays);
    QList<BalanceSeries::Point> points;
    for (qsizetype i = 0; i < dates.size(); ++i)
        points << BalanceSeries::Point{dates.at(i), balances.at(i)};
    return points;
}
} // namespace

QList<BalanceSeries::Point> BalanceSeries::days(const DayBook& book, const QDate& month)
{
    QList<QDate> days;
    const QDate first(month.year(), month.month(), 1);
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1))
        days << date;
    return pointsAt(book, days, days);
}

QList<BalanceSeries::Point> BalanceSeries::months(const DayBook& book, const QDate& lastMonth)
{
    QList<QDate> months;
    QList<QDate> lastDays;
    const QDate last(lastMonth.year(), lastMonth.month(), 1);
    for (QDate first = last.addMonths(-11); first <= last; first = first.addMonths(1)) {
        months << first;
        // The day before the next month's first, whatever the length: 2024-02-01 goes to
        // 2024-03-01 and back to 2024-02-29.
        lastDays << first.addMonths(1).addDays(-1);
    }
    return pointsAt(book, months, lastDays);
}
