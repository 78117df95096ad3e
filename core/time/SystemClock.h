/*
 * The Clock of the running machine, overriding each virtual reading with a system one.
 */
#pragma once

#include "Clock.h"

class SystemClock : public Clock {
public:
    QDateTime currentDateTime() const override;
    qint64 currentMSecsSinceEpoch() const override;
    qint64 monotonicMsecs() const override;
    qint64 boottimeMsecs() const override;
};
