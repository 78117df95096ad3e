#pragma once

#include "DayTargets.h"

#include <QHash>
#include <QSet>

// The flexitime targets as the month shows them: the minutes a day's records were charged, or owed
// on a working day without them (none on a day off), and the name of a public holiday.
class MonthTargets {
public:
    MonthTargets(const DayTargets& targets, const QString& dayHours);

    int targetMinutes(const QDate& date, bool charged) const;
    bool isWorkingDay(const QDate& date) const;
    QString holidayName(const QDate& date) const;

private:
    DayTargets targets;
    QString dayHours;
    // The holidays of each year asked for, looked up once.
    mutable QHash<QDate, QString> holidays;
    mutable QSet<int> years;
};
