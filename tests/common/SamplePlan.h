#pragma once

#include "WeeklyPlan.h"

// A weekly plan with a different target on most days: 8 h Monday to Thursday, 5 h Friday, 4 h
// Saturday, none on Sunday.
inline WeeklyPlan samplePlan(bool enabled)
{
    WeeklyPlan plan;
    plan.enabled = enabled;
    for (int day = 1; day <= 4; ++day)
        plan.setHours(day, QStringLiteral("8"));
    plan.setHours(5, QStringLiteral("5"));
    plan.setHours(6, QStringLiteral("4"));
    plan.setHours(7, QStringLiteral("0"));
    return plan;
}
