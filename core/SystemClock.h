/*
 * Backs the Clock interface with system time and holds no state.
 */
#pragma once

#include "Clock.h"

class SystemClock : public Clock {
public:
    QDateTime currentDateTime() const override;
    qint64 currentMSecsSinceEpoch() const override;
};
