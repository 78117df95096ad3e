/*
 * Settles what a date owes in a fixed order: a public holiday gives 0, then an enabled plan gives
 * its weekday's text, and only then does the hours field count. The hours methods return texts,
 * and the minutes methods convert them through WorkClock. The figures and the working-day test
 * build on these.
 */
#include "DayTargets.h"

#include "WorkClock.h"

#include <cmath>

DayTargets::DayTargets(const PlanPeriods& plans, const QString& land, const PublicHolidays::Options& options)
    : planPeriods(plans)
    , holidayLand(land)
    , options(options)
{
}

QString DayTargets::hours(const QDate& date, const QString& dayHours) const
{
    if (isHoliday(date))
        return QStringLiteral("0");
    const WeeklyPlan& plan = planPeriods.at(date);
    return plan.enabled ? plan.hours(date.dayOfWeek()) : dayHours;
}

double DayTargets::minutes(const QDate& date, const QString& dayHours) const
{
    return WorkClock::minutesFromHours(hours(date, dayHours));
}

QString DayTargets::chargedHours(const QDate& date, const QString& dayHours) const
{
    // On a holiday this gives 0 with the plan on, but the full hours field with it off.
    return planPeriods.at(date).enabled ? hours(date, dayHours) : dayHours;
}

double DayTargets::chargedMinutes(const QDate& date, const QString& dayHours) const
{
    return WorkClock::minutesFromHours(chargedHours(date, dayHours));
}

int DayTargets::shownMinutes(double minutes)
{
    return WorkClock::truncated(wholeSeconds(minutes));
}

double DayTargets::wholeSeconds(double minutes)
{
    return std::round(minutes * 60) / 60;
}

int DayTargets::figureMinutes(const QDate& date, const QString& dayHours, bool charged) const
{
    if (charged)
        return shownMinutes(chargedMinutes(date, dayHours));
    return isWorkingDay(date, dayHours) ? shownMinutes(minutes(date, dayHours)) : 0;
}

bool DayTargets::isWorkingDay(const QDate& date, const QString& dayHours) const
{
    // QDate counts Saturday as 6 and Sunday as 7. Without a plan both are off, whatever the hours
    // field says.
    if (!planPeriods.at(date).enabled && date.dayOfWeek() > 5)
        return false;
    return minutes(date, dayHours) > 0;
}

bool DayTargets::isHoliday(const QDate& date) const
{
    return PublicHolidays::isHoliday(date, holidayLand, options);
}
