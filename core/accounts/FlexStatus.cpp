/*
 * Builds the translatable texts about the flexitime account and the running day. The single
 * methods each give one line, and toolTip() joins those that apply, or returns the balance line
 * alone when no day runs. Nothing is stored, so each call reads the clock's present values.
 */
#include "FlexStatus.h"

#include "FlexBalance.h"
#include "RunningDay.h"
#include "TimeStrings.h"
#include "WorkClock.h"

#include <cmath>

namespace {
QString wallClock(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("HH:mm"));
}
} // namespace

qint64 FlexStatus::recordedMinutes(const WorkClock& day)
{
    // Takes the minutes from the text a record would carry, not from the exact overtime, so the
    // figure agrees with what the log will later sum.
    return timeTextMinutes(day.recordedOvertimeNow());
}

QString FlexStatus::undatedLine(int count)
{
    return count == 1 ? tr("darin 1 Eintrag ohne lesbares Datum")
                      : tr("darin %1 Einträge ohne lesbares Datum").arg(count);
}

QString FlexStatus::balanceLine(qint64 balance)
{
    return tr("Gleitzeitkonto: %1").arg(FlexBalance::signedText(balance));
}

QString FlexStatus::balanceLine(qint64 balance, qint64 withToday)
{
    return tr("Gleitzeitkonto: %1 (mit heute %2)")
        .arg(FlexBalance::signedText(balance), FlexBalance::signedText(withToday));
}

QString FlexStatus::targetLine(const WorkClock& day)
{
    const QString line = tr("Ziel erreicht um %1").arg(wallClock(day.targetMoment()));
    const double overtime = day.overtimeMinutes();
    // Even half a minute short shows the time alone; from exactly 0 on the time since is added,
    // cut to whole minutes, so 61.9 counts as 61.
    if (overtime < 0)
        return line;
    return tr("%1 (seit %2)").arg(line, minutesToTimeText(qint64(overtime)));
}

QString FlexStatus::earlierLine(const WorkClock& day)
{
    return tr("heute bereits %1").arg(minutesToTimeText(day.earlier().workedSeconds() / 60));
}

QString FlexStatus::zoneLine(const WorkClock& day)
{
    const QDateTime arrival = day.arrivalMoment();
    // The same arrival, expressed in the zone of the target moment.
    const QDateTime here = RunningDay::inZoneOf(arrival, day.targetMoment());
    // For a time held as an offset, "t" gives "UTC+02:00"; the prefix is removed because the text
    // already has its own.
    return tr("Zeitzone gewechselt: gekommen um %1 (UTC%2), hier %3")
        .arg(arrival.toString(QStringLiteral("HH:mm")),
             arrival.toString(QStringLiteral("t")).remove(QStringLiteral("UTC")),
             here.toString(QStringLiteral("HH:mm")));
}

QString FlexStatus::limitLine(const WorkClock& day, double autoStopMinutes)
{
    return tr("spätestens %1").arg(wallClock(day.momentOfWork(autoStopMinutes)));
}

QString FlexStatus::toolTip(qint64 balance, const WorkClock* runningDay, double autoStopMinutes)
{
    if (!runningDay)
        return balanceLine(balance);
    // The balance passed in must not contain the running stint yet, or it would count twice.
    const qint64 withToday = FlexBalance::saturatedSum(balance, recordedMinutes(*runningDay));
    QStringList lines{balanceLine(balance, withToday)};
    if (runningDay->continuesDay())
        lines << earlierLine(*runningDay);
    if (runningDay->zoneChanged())
        lines << zoneLine(*runningDay);
    const WorkDay today = runningDay->dayUntil(runningDay->stintMinutes());
    // Tested in seconds but shown in whole minutes: a deduction of 30 seconds has its line and
    // reads as zero minutes.
    if (today.deductedSeconds() > 0)
        lines << tr("gesetzliche Pause abgezogen: %1").arg(minutesToTimeText(today.deductedSeconds() / 60));
    lines << targetLine(*runningDay) << limitLine(*runningDay, autoStopMinutes);
    return lines.join(QLatin1Char('\n'));
}
