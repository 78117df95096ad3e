#pragma once

#include "DayRule.h"
#include "DayTargets.h"
#include "LeavePolicy.h"
#include "LeaveYear.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <map>
#include <vector>

class LogRows;

// The leave account of a log: entitlement, carry-over with its expiry, leave taken and booked, and
// sick days, year by year. Only working days of the plan count, and a day with a Krank record uses
// no leave. The account begins in the year of the log's first record (or of the first day of
// employment, when that is later): nothing is carried into that year.
class LeaveAccount {
public:
    // What one day counts.
    struct Day {
        // 0, 0.5 or 1.
        double leave = 0;
        bool sick = false;
    };

    // Records go to the day the rule gives them.
    LeaveAccount(const DayTargets& targets, const QString& dayHours, const LeavePolicy& policy,
                 const DayRule& rule = DayRule());

    void addRecords(const LogRows& rows);
    // A record whose day is already known.
    void addRecord(const QDate& day, QStringView job);

    LeaveYear year(int year, const QDate& today) const;
    Day day(const QDate& date) const;
    // The days of the year before the rule for a mid-year start applies.
    double fullEntitlement(int year) const;
    // 24 Werktage for a week of six, scaled to the working days of the plan: 20 for five.
    double legalMinimum(int year) const;
    // The year's entitlement, for a start in the second half of the year only its full months.
    double entitlement(int year) const;

private:
    struct Marks {
        int leaveHalves = 0;
        bool sick = false;
    };

    // Leave and sick days of the year in date order, with the counts of taken and planned filled in.
    void countYear(LeaveYear& year, const QDate& today) const;

    DayTargets targets;
    QString dayHours;
    LeavePolicy policy;
    DayRule rule;
    // A record changes the rest its year and every later one hands on.
    void forgetCarriesFrom(int year);

    std::map<qint64, Marks> marks;
    int firstYear = 0;
    // What each year that ended hands on, from carriedFrom on: a year's rest depends on every year
    // before it, and the account is asked at every change of the log.
    mutable std::vector<double> carriedOut;
    mutable int carriedFrom = 0;
};
