/*
 * Reads the system's clock through Qt; neither method keeps state.
 */
#include "SystemClock.h"

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::currentMSecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}
