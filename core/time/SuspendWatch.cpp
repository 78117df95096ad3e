/*
 * Compares three clock readings with those of the previous look and splits their growth into
 * suspension and clock changes.
 */
#include "SuspendWatch.h"

#include "Clock.h"

SuspendWatch::SuspendWatch(const Clock& clock)
    : clock(clock)
{
    restart();
}

SuspendWatch::Since SuspendWatch::look()
{
    const qint64 lastWall = wall;
    const qint64 lastMonotonic = monotonic;
    const qint64 lastBoottime = boottime;
    restart();
    const qint64 booted = boottime - lastBoottime;
    // Boot time +100 s, monotonic +40 s and wall +3700 s mean 60 s suspended and the clock set
    // forward 3600 s.
    return {booted - (monotonic - lastMonotonic), (wall - lastWall) - booted};
}

void SuspendWatch::restart()
{
    monotonic = clock.monotonicMsecs();
    boottime = clock.boottimeMsecs();
    wall = clock.currentMSecsSinceEpoch();
}
