#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QTimeZone>

// A clock that stands still until the test moves it. Moves are in real (UTC) time, so that a day
// across a summer-time change shows the wall clock jumping as it does on the machine.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2004, 10, 14), QTime(8, 0)))
        : now(start)
    {
    }

    QDateTime currentDateTime() const override { return now; }

    void set(const QDateTime& moment) { now = moment; }
    // The same wall-clock date with another time of day, in the clock's zone.
    void setTime(const QTime& time) { now.setTime(time); }
    void advanceSeconds(qint64 seconds) { now = now.addSecs(seconds); }
    void advanceMsecs(qint64 msecs) { now = now.addMSecs(msecs); }

private:
    QDateTime now;
};
