/*
 * Keeps the periods sorted as they are inserted, so one forward pass finds a year's days: the last
 * period that has begun wins.
 */
#include "LeavePolicy.h"

#include <algorithm>

void LeavePolicy::setPeriod(const Period& period)
{
    entitlement.removeIf([&period](const Period& p) { return p.fromYear == period.fromYear; });
    const auto later = std::find_if(entitlement.begin(), entitlement.end(),
                                    [&period](const Period& p) { return p.fromYear > period.fromYear; });
    entitlement.insert(later, period);
}

std::optional<double> LeavePolicy::periodDays(int year) const
{
    std::optional<double> days;
    for (const Period& period : entitlement) {
        if (period.fromYear <= year)
            days = period.days;
    }
    return days;
}

QDate LeavePolicy::expiryIn(int year) const
{
    const QDate first(year, expiryMonth, 1);
    // The day is capped at the month's length: day 31 in month 4 gives 30 April. A month outside 1
    // to 12 gives an invalid date.
    return first.isValid() ? QDate(year, expiryMonth, std::min(expiryDay, first.daysInMonth())) : QDate();
}
