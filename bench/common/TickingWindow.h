#pragma once

#include "Stempuhr.h"
#include "SteppingClock.h"

#include <QMetaMethod>

#include <memory>

// The main window on a stepping clock, ticked by hand rather than by its timer, so that a day of
// ticks takes only the time the ticks cost. Its traces are silenced and every box gets the first
// button.
class TickingWindow {
public:
    // The clock starts at start, or at midnight of 14 October 2004.
    explicit TickingWindow(const QDateTime& start = {});

    Stempuhr& window() { return *stempuhr; }
    const Clock& clock() const { return steppingClock; }
    // Shows the window and presses "Kommt".
    void startDay();
    // One second later, one tick.
    void tick();

private:
    SteppingClock steppingClock;
    std::unique_ptr<Stempuhr> stempuhr;
    QMetaMethod tickSlot;
};
