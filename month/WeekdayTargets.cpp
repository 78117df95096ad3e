/*
 * Gives each working day the same target, converted to minutes once in the constructor.
 */
#include "WeekdayTargets.h"

#include "WorkClock.h"

WeekdayTargets::WeekdayTargets(const QString& hoursPerDay)
    : minutesPerDay(WorkClock::truncated(WorkClock::minutesFromHours(hoursPerDay)))
{
}

int WeekdayTargets::targetMinutes(const QDate& date) const
{
    // Qt numbers Monday 1 and Sunday 7, so 6 and 7 give zero.
    return date.dayOfWeek() <= 5 ? minutesPerDay : 0;
}

QString WeekdayTargets::holidayName(const QDate&) const
{
    return QString();
}
