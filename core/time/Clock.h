#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Source of the current moment, so that whole working days, dates and time zones can be replayed in
// tests. The moment carries its zone; the time of day and the date are its local wall-clock parts.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime currentDateTime() const = 0;
    // The same moment as milliseconds since the epoch; a clock may give it without a zone lookup.
    virtual qint64 currentMSecsSinceEpoch() const;
    // Milliseconds of the machine's running time, without and with the time it was suspended
    // (CLOCK_MONOTONIC and CLOCK_BOOTTIME): neither follows a wall clock that is set. A clock without
    // them never sleeps and is never set.
    virtual qint64 monotonicMsecs() const;
    virtual qint64 boottimeMsecs() const;

    QTime currentTime() const;
    QDate currentDate() const;
};
