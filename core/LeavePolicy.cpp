/*
 * Looks up a year's leave days and the date on which carried leave expires.
 */
#include "LeavePolicy.h"

#include <algorithm>

std::optional<double> LeavePolicy::periodDays(int year) const
{
    std::optional<double> days;
    // The last match wins, so the periods must be in ascending order of fromYear.
    for (const Period& period : entitlement) {
        if (period.fromYear <= year)
            days = period.days;
    }
    return days;
}

QDate LeavePolicy::expiryIn(int year) const
{
    const QDate first(year, expiryMonth, 1);
    // Day 31 in a 30-day month becomes 30.
    return first.isValid() ? QDate(year, expiryMonth, std::min(expiryDay, first.daysInMonth())) : QDate();
}
