#include "WorkClock.h"

#include "Clock.h"
#include "RunningDay.h"
#include "SettingsCheck.h"

#include <cmath>
#include <limits>

namespace {
constexpr double oneSixtieth = 1.0 / 60.0;
constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;
} // namespace

WorkClock::WorkClock(const Clock& clock, const QString& hours)
    : clock(clock)
{
    restart(hours);
}

bool WorkClock::restart(const QString& hours)
{
    setEarlier(WorkDay(earlierDay.legalBreaks()), 0);
    hasEarlier = false;
    startMoment = clock.currentDateTime();
    startMsecs = startMoment.toMSecsSinceEpoch();
    startTime = startMoment.time();
    targetMinutes = minutesFromHours(hours);
    return true;
}

bool WorkClock::restore(const QString& hours, const QString& arrival)
{
    const int colon = arrival.indexOf(QLatin1Char(':'));
    const int h = arrival.left(colon < 0 ? arrival.size() : colon).toInt();
    const int m = colon < 0 ? 0 : arrival.mid(colon + 1, 2).toInt();
    const int s = arrival.right(2).toInt();
    // Out-of-range parts fold into the day instead of giving an invalid time.
    const qint64 secs = ((qint64(h) * 3600 + qint64(m) * 60 + s) % 86400 + 86400) % 86400;
    const QTime parsed = QTime(0, 0).addSecs(int(secs));
    if (startMoment.isValid() && parsed != startTime) {
        startMoment.setTime(parsed);
        startMsecs = startMoment.toMSecsSinceEpoch();
    }
    startTime = parsed;
    targetMinutes = minutesFromHours(hours);
    return true;
}

void WorkClock::resume(const QString& hours, const QDateTime& arrival)
{
    setEarlier(WorkDay(earlierDay.legalBreaks()), 0);
    hasEarlier = false;
    startMoment = arrival;
    startMsecs = arrival.toMSecsSinceEpoch();
    startTime = arrival.time();
    targetMinutes = minutesFromHours(hours);
}

bool WorkClock::restoreTimeOfDay(const QString& hours, const QString& arrival)
{
    startMoment = QDateTime();
    return restore(hours, arrival);
}

void WorkClock::setEarlier(const WorkDay& earlier, qint64 recordedMinutes)
{
    earlierDay = earlier;
    earlierRecorded = recordedMinutes;
    hasEarlier = !earlier.isEmpty();
}

double WorkClock::stintMinutes() const
{
    if (startMoment.isValid())
        return stintMinutesUntilMsecs(clock.currentMSecsSinceEpoch());
    return stintMinutesUntil(clock.currentDateTime());
}

double WorkClock::elapsedMinutes() const
{
    const double stint = stintMinutes();
    return hasEarlier ? dayUntil(stint).workedMinutes() : stint;
}

WorkDay WorkClock::dayUntil(double stintMinutes) const
{
    WorkDay day = earlierDay;
    // The stint in whole seconds, as the clock counts it; a day on the wall clock alone has no
    // moments, and no earlier stints to keep a break from.
    const qint64 seconds = qint64(std::llround(stintMinutes * 60));
    day.addStint(startMsecs, startMsecs + seconds * 1000);
    return day;
}

double WorkClock::overtimeMinutes() const
{
    return dayUntil(stintMinutes()).overtimeMinutes(targetMinutes);
}

QString WorkClock::recordedOvertime(const QDateTime& end) const
{
    return formatMinutes(WorkDay::share(overtimeMinutesUntil(end), !hasEarlier, earlierRecorded));
}

QString WorkClock::recordedOvertimeNow() const
{
    return recordedOvertime(clock.currentDateTime());
}

double WorkClock::stintMinutesUntil(const QDateTime& end) const
{
    if (startMoment.isValid())
        return stintMinutesUntilMsecs(end.toMSecsSinceEpoch());
    qint64 msecs = startTime.msecsTo(end.time());
    // A day that runs past midnight keeps counting instead of going negative.
    if (msecs < 0)
        msecs += msecsPerDay;
    const qint64 seconds = msecs / 1000;
    return double(seconds) * oneSixtieth;
}

double WorkClock::stintMinutesUntilMsecs(qint64 endMsecsSinceEpoch) const
{
    // A clock set back before the arrival holds the day at zero until the arrival comes again.
    const qint64 seconds = qMax<qint64>(0, endMsecsSinceEpoch - startMsecs) / 1000;
    return double(seconds) * oneSixtieth;
}

double WorkClock::overtimeMinutesUntil(const QDateTime& end) const
{
    return dayUntil(stintMinutesUntil(end)).overtimeMinutes(targetMinutes);
}

int WorkClock::percentDone() const
{
    if (targetMinutes == 0)
        return 100;
    return truncated(dayUntil(stintMinutes()).doneMinutes(targetMinutes) / targetMinutes * 100);
}

bool WorkClock::zoneChanged() const
{
    if (!startMoment.isValid())
        return false;
    // Through now's Qt::TimeSpec, not its QTimeZone: a local zone that Qt cannot name (TZ given as
    // a file) has no valid QTimeZone, yet the C library knows its offsets.
    return RunningDay::inZoneOf(startMoment, clock.currentDateTime()).offsetFromUtc() != startMoment.offsetFromUtc();
}

QString WorkClock::comeTextAt(const QDateTime& end, const QString& stored) const
{
    if (!startMoment.isValid())
        return stored;
    const QDateTime here = RunningDay::inZoneOf(startMoment, end);
    return here.offsetFromUtc() == startMoment.offsetFromUtc() ? stored
                                                               : here.time().toString(QStringLiteral("HH:mm:ss"));
}

QDateTime WorkClock::momentOfWork(double minutes) const
{
    // Whole seconds on both sides, so that the moment does not slip by a rounding error; the first
    // whole second that reaches the minutes (8.4 h are 503.99997 minutes, reached at 8:24:00).
    const double wanted = std::ceil(minutes * 60);
    const double seconds = wanted - double(std::llround(elapsedMinutes() * 60));
    return clock.currentDateTime().addSecs(std::fabs(seconds) < 1e9 ? qint64(seconds) : 0);
}

QDateTime WorkClock::targetMoment() const
{
    const WorkDay day = dayUntil(stintMinutes());
    if (!day.legalBreaks() || day.overtimeMinutes(targetMinutes) >= 0)
        return momentOfWork(targetMinutes - (day.doneMinutes(targetMinutes) - day.workedMinutes()));
    return clock.currentDateTime().addSecs(day.secondsUntilDone(targetMinutes, targetMinutes));
}

QString WorkClock::nowText() const
{
    return clock.currentTime().toString(QStringLiteral("HH:mm:ss"));
}

bool WorkClock::readsArrival(const QString& arrival)
{
    const int colon = arrival.indexOf(QLatin1Char(':'));
    bool hoursOk = false;
    bool minutesOk = false;
    bool secondsOk = false;
    const int h = arrival.left(colon).toInt(&hoursOk);
    const int m = arrival.mid(colon + 1, 2).toInt(&minutesOk);
    const int s = arrival.right(2).toInt(&secondsOk);
    return colon > 0 && hoursOk && minutesOk && secondsOk && h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
}

QString WorkClock::formatMinutes(double minutes)
{
    // Keeps h * 60 inside the int range for absurd inputs.
    constexpr double limit = double(std::numeric_limits<int>::max() / 60 * 60);
    const double m = std::isnan(minutes) ? 0.0 : std::fmax(-limit, std::fmin(limit, minutes));
    const int h = truncated(m * oneSixtieth);
    const int r = truncated(std::fabs(m - h * 60));
    const QString minutePart = QString::number(r).rightJustified(2, QLatin1Char('0'));
    if (m > 0)
        return QLatin1Char('+') + QString::number(h) + QLatin1Char(':') + minutePart;
    return QLatin1Char('-') + QString::number(std::abs(h)) + QLatin1Char(':') + minutePart;
}

double WorkClock::minutesFromHours(const QString& hours)
{
    return SettingsCheck::targetMinutes(hours);
}

int WorkClock::truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}
