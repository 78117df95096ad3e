#pragma once

#include <QDate>
#include <QList>

#include <optional>

// The rules of one person's leave: days per year in periods ("ab 2027: 28 Tage"), the first day of
// employment, and when the rest carried into a year expires.
struct LeavePolicy {
    struct Period {
        int fromYear = 0;
        double days = 0;
    };

    // In ascending order of fromYear; empty until set.
    QList<Period> entitlement;
    // Invalid when not given: every year is a full one.
    QDate employedSince;
    int expiryMonth = 3;
    int expiryDay = 31;
    // "verfällt nicht": contracts and rulings that keep the rest.
    bool carryKept = false;

    // Keeps the periods in order; a year named again keeps its later days.
    void setPeriod(const Period& period);
    // The days of the period the year falls in; none before the first period.
    std::optional<double> periodDays(int year) const;
    // The day after which the rest carried into the year is gone; 29 February is the 28th in other years.
    QDate expiryIn(int year) const;
};
