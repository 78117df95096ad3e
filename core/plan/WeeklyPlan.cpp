/*
 * Holds the weekday texts with Monday in slot 0, starting with 7.5 hours on weekdays and 0 at the
 * weekend.
 */
#include "WeeklyPlan.h"

WeeklyPlan::WeeklyPlan()
{
    days.fill(QStringLiteral("7.5"));
    days[5] = QStringLiteral("0");
    days[6] = QStringLiteral("0");
}

QString WeeklyPlan::hours(int dayOfWeek) const
{
    // An invalid QDate reports day 0 and gets a null text.
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? days[size_t(dayOfWeek - 1)] : QString();
}

void WeeklyPlan::setHours(int dayOfWeek, const QString& hours)
{
    if (dayOfWeek >= 1 && dayOfWeek <= 7)
        days[size_t(dayOfWeek - 1)] = hours;
}
