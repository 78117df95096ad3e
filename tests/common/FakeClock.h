#pragma once

#include "Clock.h"

#include <QDateTime>

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2004, 10, 14), QTime(8, 0)))
        : now(start)
    {
    }

    QTime currentTime() const override { return now.time(); }
    QDate currentDate() const override { return now.date(); }

    void set(const QDateTime& moment) { now = moment; }
    void setTime(const QTime& time) { now.setTime(time); }
    void advanceSeconds(qint64 seconds) { now = now.addSecs(seconds); }
    void advanceMsecs(qint64 msecs) { now = now.addMSecs(msecs); }

private:
    QDateTime now;
};
