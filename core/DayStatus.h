#pragma once

#include <QString>

// What the main window shows of the day, for the desktop's tray icon and notices.
struct DayStatus {
    bool running = false;
    int percentDone = 0;
    double elapsedMinutes = 0;
    double autoStopMinutes = 0;
    QString statusLine;
    // The progress bar's tooltip, where the window gives it one.
    QString details;
};
