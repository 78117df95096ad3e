#pragma once

#include <QDateTime>

// The user's answer about a day that was never closed: at start-up, or after the machine slept.
struct RecoveryAnswer {
    // Break: after a sleep, the stint ends when the machine went to sleep and a new one starts now.
    enum class Choice { Record, Discard, KeepRunning, Break };

    Choice choice;
    // The go time chosen; for a day whose arrival lay ahead, the arrival chosen.
    QDateTime go;
};
