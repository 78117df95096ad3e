/*
 * Turns balances and the running day into the translated lines shown to the user. The tooltip is
 * put together from the same line functions, and today's share passes through recordedMinutes()
 * wherever this code adds it.
 */
#include "FlexStatus.h"

#include "FlexBalance.h"
#include "TimeStrings.h"
#include "WorkClock.h"

#include <cmath>

namespace {
// Arrival at 07:00 plus 516 minutes is 30960 seconds later, so "15:36". Whole days are dropped
// before the cast to keep the value within int; QTime wraps at midnight anyway, so 22:00 plus 480
// minutes gives "06:00".
QString momentAfter(const QTime& arrival, double minutes)
{
    return arrival.addSecs(int(std::fmod(std::floor(minutes * 60), 86400.0))).toString(QStringLiteral("HH:mm"));
}
} // namespace

qint64 FlexStatus::recordedMinutes(const WorkClock& day)
{
    // Formatting and parsing back gives the minutes as the written text carries them, not the
    // unrounded double.
    return timeTextMinutes(WorkClock::formatMinutes(day.overtimeMinutes()));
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
    const QString line = tr("Ziel erreicht um %1").arg(momentAfter(day.arrival(), day.target()));
    const double overtime = day.overtimeMinutes();
    // Exactly zero counts as reached; after that, part minutes are cut off, so 5.9 shows as 5.
    if (overtime < 0)
        return line;
    return tr("%1 (seit %2)").arg(line, minutesToTimeText(qint64(overtime)));
}

QString FlexStatus::limitLine(const WorkClock& day, double autoStopMinutes)
{
    return tr("spätestens %1").arg(momentAfter(day.arrival(), autoStopMinutes));
}

QString FlexStatus::toolTip(qint64 balance, const WorkClock* runningDay, double autoStopMinutes)
{
    if (!runningDay)
        return balanceLine(balance);
    const qint64 withToday = FlexBalance::saturatedSum(balance, recordedMinutes(*runningDay));
    return balanceLine(balance, withToday) + QLatin1Char('\n') + targetLine(*runningDay) + QLatin1Char('\n') +
           limitLine(*runningDay, autoStopMinutes);
}
