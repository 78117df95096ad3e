#pragma once

#include "DayRule.h"

#include <QString>

// What the main window shows of the day, for the desktop's tray icon and notices.
struct DayStatus {
    bool running = false;
    int percentDone = 0;
    // The day's work so far, all its stints; and the running stint's own minutes.
    double elapsedMinutes = 0;
    double stintMinutes = 0;
    double autoStopMinutes = 0;
    // The rule that decides which day the running stint continues.
    DayRule dayRule;
    QString statusLine;
    // The progress bar's tooltip, where the window gives it one.
    QString details;
};
