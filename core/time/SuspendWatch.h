#pragma once

#include <QtGlobal>

class Clock;

// What happened to the machine between two looks at its clocks: the time it was suspended is what
// the boot time grew beyond the monotonic clock, and a wall clock that moved otherwise than the
// boot time was set (by hand, by time synchronisation). Wake-ups may be hours apart, so no gap
// between them means anything by itself.
class SuspendWatch {
public:
    struct Since {
        qint64 suspendedMsecs = 0;
        // Positive when the wall clock was set forward.
        qint64 clockSetMsecs = 0;
    };

    explicit SuspendWatch(const Clock& clock);

    // Since the last look (or restart()); the next look counts from now.
    Since look();
    void restart();

private:
    const Clock& clock;
    qint64 wall = 0;
    qint64 monotonic = 0;
    qint64 boottime = 0;
};
