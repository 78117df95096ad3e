#pragma once

#include <QDate>
#include <QTime>

// Source of the time of day and the date, so that the whole working day can be replayed in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime currentTime() const = 0;
    virtual QDate currentDate() const = 0;
};
