/*
 * Judges the stop by minutes of work, then turns the limit back into a moment on the clock, so
 * that a late look does not lengthen the record.
 */
#include "AutoStop.h"

#include "WorkClock.h"

namespace {
// A look within this of the due moment is a timely one: the ticks come each second.
constexpr qint64 lateSeconds = 60;

QString moment(const QDateTime& at, const QDateTime& other)
{
    const QString time = at.toString(QStringLiteral("HH:mm:ss"));
    if (at.date() == other.date())
        return time;
    return at.toString(QStringLiteral("dd.MM.yyyy ")) + time;
}
} // namespace

bool AutoStop::isDue(const WorkClock& day, int limitMinutes)
{
    // Only whole minutes count: with a limit of 600, 600.9 minutes are not due and 601 are.
    return WorkClock::truncated(day.elapsedMinutes()) > limitMinutes;
}

QDateTime AutoStop::recordEnd(const WorkClock& day, int limitMinutes, const QDateTime& now)
{
    if (!isDue(day, limitMinutes))
        return now;
    // The same threshold as in isDue(): a limit of 600 gives the moment of minute 601. A negative
    // limit counts as 0, and the comparison below keeps the end from lying after now.
    const QDateTime due = day.momentOfWork(double(qMax(0, limitMinutes)) + 1);
    return due < now ? due : now;
}

QString AutoStop::notice(const QDateTime& end, const QDateTime& stoppedAt)
{
    QString text = tr("Auf Grund der Zeitüberschreitung wurde der Tag gespeichert.");
    if (end.secsTo(stoppedAt) >= lateSeconds) {
        text += QLatin1Char('\n') + tr("Eingetragen bis %1, als die Höchstzeit überschritten war; gestoppt um %2.")
                                        .arg(moment(end, stoppedAt), moment(stoppedAt, end));
    }
    return text;
}
