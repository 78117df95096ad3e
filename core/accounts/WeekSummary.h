#pragma once

#include "DayTargets.h"
#include "WorkDay.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <array>

// Today and its week, Monday to Sunday, at a glance: the work done (absences credited by their
// share of the day's target, as the account credits them) against the week's target by the plan,
// and today's work with its breaks. A day's target is the month view's (DayTargets::figureMinutes).
// The days are the day rule's, measured by WorkDay as every reader measures them; the running day
// replaces its recorded records, since its clock includes them.
class WeekSummary {
    Q_DECLARE_TR_FUNCTIONS(WeekSummary)

public:
    WeekSummary(const QDate& today, const DayTargets& targets, const QString& dayHours);

    static QDate mondayOf(const QDate& date);

    QDate today() const { return day; }
    QDate monday() const { return mondayOf(day); }
    // A recorded day of the week; other days are left out.
    void setDay(const QDate& date, const WorkDay& work);
    // The running day with its earlier records, against the target its clock counts.
    void setRunningDay(const QDate& date, const WorkDay& work, double targetMinutes);

    qint64 doneMinutes() const;
    qint64 targetMinutes() const;
    const WorkDay& todayWork() const { return days[size_t(monday().daysTo(day))].work; }

    // "Woche: 32:45 von 37:30"
    QString weekLine() const;
    // "Heute: 8:15 gearbeitet, 0:30 Pause"
    QString todayLine() const;
    // "Pause 12:00-12:30, 15:00-15:15", empty for a day without breaks.
    QString breaksLine(const QTimeZone& zone) const;
    // "Woche 01/2027: 32:45 von 37:30 (-4:45)" and "Heute: 8:15 (Pause 0:30)" for status bars.
    QString commandWeekLine() const;
    QString commandTodayLine() const;
    // The lines of the status tooltips.
    QStringList toolTipLines(const QTimeZone& zone) const;

    // "Pause 12:00-12:30, ..." for any day's breaks, as the tooltip and the month view name them.
    static QString breaksText(const WorkDay& work, const QTimeZone& zone);

private:
    struct Day {
        WorkDay work;
        // The running day's target is its clock's.
        double runningTarget = -1;
    };
    double targetOf(int index) const;

    QDate day;
    DayTargets targets;
    QString dayHours;
    std::array<Day, 7> days;
};
