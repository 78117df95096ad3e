#pragma once

#include <QDate>
#include <QList>

class DayBook;

// The numbers behind the balance chart: the balance at the end of each day of a month, and at the
// end of each of the twelve months up to it.
class BalanceSeries {
public:
    struct Point {
        QDate date;
        qint64 minutes = 0;
    };

    // Both in one pass over the account.
    BalanceSeries(const DayBook& book, const QDate& month);

    const QList<Point>& days() const { return dayPoints; }
    const QList<Point>& months() const { return monthPoints; }

private:
    QList<Point> dayPoints;
    QList<Point> monthPoints;
};
