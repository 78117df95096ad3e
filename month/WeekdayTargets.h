#pragma once

#include "DayTargets.h"

// The daily hours of the configuration on Monday to Friday, nothing at the weekend, no holidays.
class WeekdayTargets : public DayTargets {
public:
    explicit WeekdayTargets(const QString& hoursPerDay);

    int targetMinutes(const QDate& date) const override;
    QString holidayName(const QDate& date) const override;

private:
    int minutesPerDay;
};
