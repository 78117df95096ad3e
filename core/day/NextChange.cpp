#include "NextChange.h"

#include "RunningDay.h"
#include "WorkClock.h"

#include <cmath>

namespace {
// Farther than this no wake-up is planned: midnight comes first.
constexpr double farMinutes = 24 * 60;

void takeEarlier(QDateTime& earliest, const QDateTime& candidate, const QDateTime& soonest)
{
    if (!candidate.isValid())
        return;
    const QDateTime moment = qMax(candidate, soonest);
    if (!earliest.isValid() || moment < earliest)
        earliest = moment;
}

// The day's work reaches these minutes then; nothing for minutes beyond a day away.
QDateTime whenWorked(const WorkClock& day, double minutes)
{
    return minutes - day.elapsedMinutes() < farMinutes ? day.momentOfWork(minutes) : QDateTime();
}

// The next whole percent of the target, from how far the target lies ahead (or behind).
QDateTime nextPercent(const WorkClock& day, const QDateTime& now)
{
    const double target = day.target();
    const double done = target - double(now.secsTo(day.targetMoment())) / 60;
    const double step = target / 100;
    const double wait = (std::floor(std::fmax(0.0, done) / step) + 1) * step - done;
    const QDateTime atStep = now.addSecs(qint64(std::ceil(std::fmin(wait, farMinutes) * 60 - 1e-6)));
    return qMax(atStep, now.addSecs(NextChange::shortestPercentWaitSeconds));
}
} // namespace

QDateTime NextChange::after(const WorkClock& day, const Watched& watched, const QDateTime& now)
{
    const QDateTime soonest = now.addSecs(1);
    QDateTime next;
    takeEarlier(next, RunningDay::atWallClock(now.date().addDays(1), QTime(0, 0), now), soonest);
    if (day.target() > 0 && day.percentDone() < 100)
        takeEarlier(next, day.targetMoment(), soonest);
    if (watched.percentShown && day.target() > 0)
        takeEarlier(next, nextPercent(day, now), soonest);
    takeEarlier(next, whenWorked(day, double(watched.autoStopLimitMinutes) + 1), soonest);
    if (watched.noticeAtMinutes >= 0)
        takeEarlier(next, whenWorked(day, watched.noticeAtMinutes), soonest);
    takeEarlier(next, watched.stateRefresh, soonest);
    return next;
}
