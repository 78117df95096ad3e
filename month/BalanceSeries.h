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

    static QList<Point> days(const DayBook& book, const QDate& month);
    static QList<Point> months(const DayBook& book, const QDate& lastMonth);
};
