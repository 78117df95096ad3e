#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QTimeZone>

// A clock that stands still until the test moves it. Moves are in real (UTC) time, so that a day
// across a summer-time change shows the wall clock jumping as it does on the machine. Advancing is
// time the machine is awake; suspending moves the wall clock and the boot time but not the
// monotonic clock; setting the moment is a wall clock set by hand, which neither follows.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2004, 10, 14), QTime(8, 0)))
        : now(start)
    {
    }

    QDateTime currentDateTime() const override { return now; }
    qint64 monotonicMsecs() const override { return monotonic; }
    qint64 boottimeMsecs() const override { return boottime; }

    void set(const QDateTime& moment) { now = moment; }
    // The same wall-clock date with another time of day, in the clock's zone.
    void setTime(const QTime& time) { now.setTime(time); }
    void advanceSeconds(qint64 seconds) { advanceMsecs(seconds * 1000); }
    void advanceMsecs(qint64 msecs)
    {
        now = now.addMSecs(msecs);
        monotonic += msecs;
        boottime += msecs;
    }
    void suspendSeconds(qint64 seconds)
    {
        now = now.addSecs(seconds);
        boottime += seconds * 1000;
    }

private:
    QDateTime now;
    qint64 monotonic = 0;
    qint64 boottime = 0;
};
