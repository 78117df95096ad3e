#pragma once

#include "Clock.h"

#include <QDateTime>

// A clock the benchmark moves a second at a time. Like the system clock, it gives the epoch
// milliseconds without a zone lookup.
class SteppingClock : public Clock {
public:
    QDateTime currentDateTime() const override { return now; }
    qint64 currentMSecsSinceEpoch() const override { return msecs; }
    void setNow(const QDateTime& moment)
    {
        now = moment;
        msecs = now.toMSecsSinceEpoch();
    }
    void advanceSecond()
    {
        now = now.addSecs(1);
        msecs += 1000;
    }

private:
    QDateTime now{QDate(2004, 10, 14), QTime(0, 0)};
    qint64 msecs = now.toMSecsSinceEpoch();
};
