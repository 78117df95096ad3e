/*
 * Holds seven day slots counted from Monday and turns them into sums and text lines. The slots are
 * filled first, recorded days through setDay() and the running one through setRunningDay(); the
 * sums are not cached, so each line works them out anew. Both sums take a day's target from
 * targetOf(), so the credit for an absence and the week's target rest on the same figure.
 */
#include "WeekSummary.h"

#include "FlexBalance.h"
#include "TimeStrings.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

WeekSummary::WeekSummary(const QDate& today, const DayTargets& targets, const QString& dayHours)
    : day(today)
    , targets(targets)
    , dayHours(dayHours)
{
}

QDate WeekSummary::mondayOf(const QDate& date)
{
    // Monday is 1 and Sunday 7, so a Wednesday goes back two days and a Sunday six.
    return date.addDays(1 - date.dayOfWeek());
}

void WeekSummary::setDay(const QDate& date, const WorkDay& work)
{
    const qint64 index = monday().daysTo(date);
    if (index >= 0 && index < 7)
        days[size_t(index)].work = work;
}

void WeekSummary::setRunningDay(const QDate& date, const WorkDay& work, double targetMinutes)
{
    const qint64 index = monday().daysTo(date);
    if (index < 0 || index >= 7)
        return;
    // Replaces the whole slot, while setDay() changes only its work: a setDay() for the same date
    // afterwards would set other work against the clock's target.
    days[size_t(index)] = {work, targetMinutes};
}

double WeekSummary::targetOf(int index) const
{
    const Day& d = days[size_t(index)];
    // A negative value marks a day without a running clock; zero is a real target.
    if (d.runningTarget >= 0)
        return d.runningTarget;
    return targets.figureMinutes(monday().addDays(index), dayHours, d.work.chargesTarget());
}

qint64 WeekSummary::doneMinutes() const
{
    // Fractions are summed before the single cut to whole minutes: two days of 450.5 give 901,
    // where cutting each day first would give 900.
    double done = 0;
    for (int i = 0; i < 7; ++i)
        done += days[size_t(i)].work.doneMinutes(targetOf(i));
    return qint64(std::trunc(done));
}

qint64 WeekSummary::targetMinutes() const
{
    double target = 0;
    for (int i = 0; i < 7; ++i)
        target += targetOf(i);
    return qint64(std::trunc(target));
}

QString WeekSummary::weekLine() const
{
    return tr("Woche: %1 von %2").arg(minutesToTimeText(doneMinutes()), minutesToTimeText(targetMinutes()));
}

QString WeekSummary::todayLine() const
{
    const WorkDay& work = todayWork();
    return tr("Heute: %1 gearbeitet, %2 Pause")
        .arg(minutesToTimeText(work.countedSeconds() / 60), minutesToTimeText(work.breakSeconds() / 60));
}

QString WeekSummary::breaksLine(const QTimeZone& zone) const
{
    return breaksText(todayWork(), zone);
}

QString WeekSummary::breaksText(const WorkDay& work, const QTimeZone& zone)
{
    QStringList spans;
    for (const WorkDay::Break& gap : work.breaks()) {
        spans << QStringLiteral("%1-%2").arg(
            QDateTime::fromMSecsSinceEpoch(gap.from, zone).toString(QStringLiteral("HH:mm")),
            QDateTime::fromMSecsSinceEpoch(gap.to, zone).toString(QStringLiteral("HH:mm")));
    }
    return spans.isEmpty() ? QString() : tr("Pause %1").arg(spans.join(QStringLiteral(", ")));
}

QString WeekSummary::commandWeekLine() const
{
    // The year belongs to the ISO week and can differ from the date's own: 1 January 2027 is in
    // week 53 of 2026.
    int year = 0;
    const int week = day.weekNumber(&year);
    return tr("Woche %1/%2: %3 von %4 (%5)")
        .arg(week, 2, 10, QLatin1Char('0'))
        .arg(year)
        .arg(minutesToTimeText(doneMinutes()), minutesToTimeText(targetMinutes()),
             FlexBalance::signedText(doneMinutes() - targetMinutes()));
}

QString WeekSummary::commandTodayLine() const
{
    const WorkDay& work = todayWork();
    return tr("Heute: %1 (Pause %2)")
        .arg(minutesToTimeText(work.countedSeconds() / 60), minutesToTimeText(work.breakSeconds() / 60));
}

QStringList WeekSummary::toolTipLines(const QTimeZone& zone) const
{
    QStringList lines{todayLine()};
    const QString breaks = breaksLine(zone);
    if (!breaks.isEmpty())
        lines << breaks;
    lines << weekLine();
    return lines;
}
