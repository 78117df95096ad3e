#include "BalanceSeries.h"

#include "DayBook.h"

QList<BalanceSeries::Point> BalanceSeries::days(const DayBook& book, const QDate& month)
{
    QList<Point> points;
    const QDate first(month.year(), month.month(), 1);
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1))
        points << Point{date, book.balanceThrough(date)};
    return points;
}

QList<BalanceSeries::Point> BalanceSeries::months(const DayBook& book, const QDate& lastMonth)
{
    QList<Point> points;
    const QDate last(lastMonth.year(), lastMonth.month(), 1);
    for (QDate first = last.addMonths(-11); first <= last; first = first.addMonths(1))
        points << Point{first, book.balanceBefore(first.addMonths(1))};
    return points;
}
