/*
 * Derives every reading from currentDateTime(), the one method a subclass must supply; both
 * running times then simply follow the wall clock.
 */
#include "Clock.h"

qint64 Clock::currentMSecsSinceEpoch() const
{
    return currentDateTime().toMSecsSinceEpoch();
}

qint64 Clock::monotonicMsecs() const
{
    return currentMSecsSinceEpoch();
}

qint64 Clock::boottimeMsecs() const
{
    return currentMSecsSinceEpoch();
}

QTime Clock::currentTime() const
{
    return currentDateTime().time();
}

QDate Clock::currentDate() const
{
    return currentDateTime().date();
}
