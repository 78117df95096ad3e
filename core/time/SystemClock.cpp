/*
 * Reads the wall clock through Qt and the two running times through clock_gettime().
 */
#include "SystemClock.h"

#include <ctime>

namespace {
qint64 msecsOf(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    // Whole milliseconds, the rest cut off: 2 s and 500900000 ns give 2500.
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
} // namespace

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::currentMSecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 SystemClock::monotonicMsecs() const
{
    return msecsOf(CLOCK_MONOTONIC);
}

qint64 SystemClock::boottimeMsecs() const
{
    return msecsOf(CLOCK_BOOTTIME);
}
