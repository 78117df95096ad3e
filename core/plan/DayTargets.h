#pragma once

#include "PlanPeriods.h"
#include "PublicHolidays.h"

#include <QDate>
#include <QString>

// The target of a given date: a public holiday of the Land has none, the weekly plan valid on the date
// (when on) gives the weekday's target, and otherwise the hours field counts as it always has.
class DayTargets {
public:
    DayTargets() = default;
    DayTargets(const PlanPeriods& plans, const QString& land, const PublicHolidays::Options& options);

    // Decimal hours as the hours field takes them; dayHours is the hours field's own value.
    QString hours(const QDate& date, const QString& dayHours) const;
    double minutes(const QDate& date, const QString& dayHours) const;
    // The hours the clock charges a day that is worked: the plan's when it is on, else the hours
    // field on any day, a day off or a holiday too.
    QString chargedHours(const QDate& date, const QString& dayHours) const;
    double chargedMinutes(const QDate& date, const QString& dayHours) const;
    // A target in whole minutes as the day's figures show it: its seconds cut once, so that the
    // single-precision step of the hours (8.4 h is 503.99997 minutes) loses no minute.
    static int shownMinutes(double minutes);
    // The target a day's figures show, in the month as in the week: what a day with a stint or an
    // absence was charged, else what a working day owes (a day off or a holiday nothing).
    int figureMinutes(const QDate& date, const QString& dayHours, bool charged) const;
    // The same target to its whole second, as an absence charges it.
    static double wholeSeconds(double minutes);
    // A day on which one works by default: with a target, and Monday to Friday unless the plan says more.
    bool isWorkingDay(const QDate& date, const QString& dayHours) const;
    bool isHoliday(const QDate& date) const;

    const PlanPeriods& plans() const { return planPeriods; }
    QString land() const { return holidayLand; }
    PublicHolidays::Options holidayOptions() const { return options; }

private:
    PlanPeriods planPeriods;
    QString holidayLand;
    PublicHolidays::Options options;
};
