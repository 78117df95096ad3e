#pragma once

#include <QIcon>

// The program's icon for its windows, message boxes and panel entries.
class AppIcon {
public:
    static constexpr int sizes[] = {16, 24, 32, 48, 64};

    static QIcon load();
    // Gives every window the icon, once: after the main window's first frame, or with the first
    // box that comes before it.
    static void install();
};
