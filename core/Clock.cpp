/*
 * Derives each value from a fresh currentDateTime() call, so two calls may straddle midnight.
 */
#include "Clock.h"

qint64 Clock::currentMSecsSinceEpoch() const
{
    return currentDateTime().toMSecsSinceEpoch();
}

QTime Clock::currentTime() const
{
    return currentDateTime().time();
}

QDate Clock::currentDate() const
{
    return currentDateTime().date();
}
