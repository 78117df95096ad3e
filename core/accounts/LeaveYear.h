#pragma once

#include <QDate>

// One year of the leave account, in days (half days as 0.5).
struct LeaveYear {
    int year = 0;
    double entitlement = 0;
    // The rest of the year before; never negative.
    double carriedIn = 0;
    // When the carried rest expires; invalid when it does not ("verfällt nicht").
    QDate carryExpiry;
    // The carried days not used by the expiry date, once it has passed.
    double carryExpired = 0;
    bool carryExpiryPassed = false;
    // Leave on working days up to today and later.
    double taken = 0;
    double planned = 0;
    int sickDays = 0;

    double left() const { return entitlement + carriedIn - carryExpired - taken - planned; }
};
