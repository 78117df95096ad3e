#pragma once

#include "DayTargets.h"

#include <QMap>

// 7.5 hours on Monday to Friday, and the holidays a test names.
class FixedTargets : public DayTargets {
public:
    QMap<QDate, QString> holidays;

    int targetMinutes(const QDate& date) const override
    {
        return date.dayOfWeek() <= 5 && !holidays.contains(date) ? 450 : 0;
    }
    QString holidayName(const QDate& date) const override { return holidays.value(date); }
};
