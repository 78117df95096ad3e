#pragma once

#include "Clock.h"

class SystemClock : public Clock {
public:
    QTime currentTime() const override;
    QDate currentDate() const override;
};
