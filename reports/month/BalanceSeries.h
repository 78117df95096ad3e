#pragma once

#include <QDate>
#include <QList>

class DayBook;

// The numbers behind the balance chart: the balance at the end of each day of a month, and at the
// end of each of the twelve months up to it. Days and months that have not begun yet are marked, so
// that the chart shows no balance for them.
class BalanceSeries {
public:
    struct Point {
        QDate date;
        qint64 minutes = 0;
        bool future = false;
    };

    // Both in one pass over the account.
    BalanceSeries(const DayBook& book, const QDate& month, const QDate& today);

    const QList<Point>& days() const { return dayPoints; }
    const QList<Point>& months() const { return monthPoints; }

private:
    QList<Point> dayPoints;
    QList<Point> monthPoints;
};
