/*
 * Picks a date's target by precedence: a holiday gives zero, then an enabled weekly plan decides,
 * then the caller's hours field. The minutes and the working-day test both build on that choice.
 */
#include "DayTargets.h"

#include "WorkClock.h"

DayTargets::DayTargets(const WeeklyPlan& plan, const QString& land, const PublicHolidays::Options& options)
    : weeklyPlan(plan)
    , holidayLand(land)
    , options(options)
{
}

QString DayTargets::hours(const QDate& date, const QString& dayHours) const
{
    if (isHoliday(date))
        return QStringLiteral("0");
    return weeklyPlan.enabled ? weeklyPlan.hours(date.dayOfWeek()) : dayHours;
}

double DayTargets::minutes(const QDate& date, const QString& dayHours) const
{
    return WorkClock::minutesFromHours(hours(date, dayHours));
}

bool DayTargets::isWorkingDay(const QDate& date, const QString& dayHours) const
{
    // Qt numbers Monday 1 to Sunday 7. With the plan on, a Saturday that has a target is a working
    // day.
    if (!weeklyPlan.enabled && date.dayOfWeek() > 5)
        return false;
    return minutes(date, dayHours) > 0;
}

bool DayTargets::isHoliday(const QDate& date) const
{
    return PublicHolidays::isHoliday(date, holidayLand, options);
}
