#pragma once

#include "WeeklyPlan.h"

#include <QDate>
#include <QList>

// The weekly plan as it changed over time: each period holds from its start date until the next one
// starts, the first from the beginning. The target of any date is the plan valid on that date, so a
// change from today on leaves every past day's target as it was.
class PlanPeriods {
public:
    struct Period {
        // Invalid for the first period, which has no beginning.
        QDate from;
        WeeklyPlan plan;
    };

    PlanPeriods();
    // A plan that never changed. Not explicit: wherever one plan is given, it holds for every date.
    PlanPeriods(const WeeklyPlan& always);

    const WeeklyPlan& at(const QDate& date) const;
    const QList<Period>& periods() const { return list; }
    WeeklyPlan& first() { return list.first().plan; }
    const WeeklyPlan& first() const { return list.first().plan; }

    // Adds a period from the date on, or replaces the plan of the one that starts then. Returns its index.
    int add(const QDate& from, const WeeklyPlan& plan);
    void setPlan(int index, const WeeklyPlan& plan);
    // The first period stays: some plan always holds.
    void remove(int index);

private:
    QList<Period> list;
};
