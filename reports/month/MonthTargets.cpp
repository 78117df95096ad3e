/*
 * Answers for a single day what it owes, whether it is a working day and which holiday it is.
 */
#include "MonthTargets.h"

MonthTargets::MonthTargets(const DayTargets& targets, const QString& dayHours)
    : targets(targets)
    , dayHours(dayHours)
{
}

int MonthTargets::targetMinutes(const QDate& date, bool charged) const
{
    return targets.figureMinutes(date, dayHours, charged);
}

bool MonthTargets::isWorkingDay(const QDate& date) const
{
    return targets.isWorkingDay(date, dayHours);
}

QString MonthTargets::holidayName(const QDate& date) const
{
    // The year is noted even if it yields no holidays, so it is not looked up again.
    if (!years.contains(date.year())) {
        years.insert(date.year());
        const auto ofYear = PublicHolidays::ofYear(date.year(), targets.land(), targets.holidayOptions());
        for (const PublicHolidays::Holiday& holiday : ofYear)
            holidays.insert(holiday.date, holiday.name);
    }
    // Empty for a day that is no holiday.
    return holidays.value(date);
}
