/*
 * Keeps the periods sorted by start date behind one undated entry at index 0, which always exists.
 * Both the backward search in at() and the access to the first plan depend on that order and that
 * entry.
 */
#include "PlanPeriods.h"

PlanPeriods::PlanPeriods()
    : PlanPeriods(WeeklyPlan())
{
}

PlanPeriods::PlanPeriods(const WeeklyPlan& always)
    : list{Period{QDate(), always}}
{
}

const WeeklyPlan& PlanPeriods::at(const QDate& date) const
{
    // Few periods, newest last: the last one that began on or before the date holds.
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        // An invalid date passes over every dated period and ends at the undated one.
        if (!it->from.isValid() || (date.isValid() && it->from <= date))
            return it->plan;
    }
    return list.first().plan;
}

int PlanPeriods::add(const QDate& from, const WeeklyPlan& plan)
{
    if (!from.isValid()) {
        list.first().plan = plan;
        return 0;
    }
    // Starts behind the undated entry, so a dated period can never take index 0.
    int index = 1;
    while (index < list.size() && list.at(index).from < from)
        ++index;
    if (index < list.size() && list.at(index).from == from)
        list[index].plan = plan;
    else
        list.insert(index, Period{from, plan});
    return index;
}

void PlanPeriods::setPlan(int index, const WeeklyPlan& plan)
{
    if (index >= 0 && index < list.size())
        list[index].plan = plan;
}

void PlanPeriods::remove(int index)
{
    if (index > 0 && index < list.size())
        list.removeAt(index);
}
