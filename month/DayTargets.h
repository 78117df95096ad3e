#pragma once

#include <QDate>
#include <QString>

// What a person owes on a given date: the target in minutes (0 on a day off) and the name of the
// public holiday, if the date is one.
class DayTargets {
public:
    virtual ~DayTargets() = default;
    virtual int targetMinutes(const QDate& date) const = 0;
    virtual QString holidayName(const QDate& date) const = 0;
};
