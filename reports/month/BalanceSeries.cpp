#include "BalanceSeries.h"

#include "DayBook.h"

BalanceSeries::BalanceSeries(const DayBook& book, const QDate& month, const QDate& today)
{
    const QDate first(month.year(), month.month(), 1);
    // The ends of the eleven months before, then every day of this one, whose last is its end.
    QList<QDate> lastDays;
    for (int back = 11; back >= 1; --back)
        lastDays << first.addMonths(-back + 1).addDays(-1);
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1))
        lastDays << date;
    const QList<qint64> balances = book.balancesThrough(lastDays);
    for (qsizetype i = 0; i < 11; ++i) {
        const QDate monthStart = first.addMonths(int(i) - 11);
        monthPoints << Point{monthStart, balances.at(i), monthStart > today};
    }
    for (qsizetype i = 11; i < lastDays.size(); ++i)
        dayPoints << Point{lastDays.at(i), balances.at(i), lastDays.at(i) > today};
    monthPoints << Point{first, balances.last(), first > today};
}
