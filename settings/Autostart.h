#pragma once

#include <QString>

// Start at login through the desktop's autostart directory: the entry's presence is the setting.
class Autostart {
public:
    // $XDG_CONFIG_HOME/autostart/io.github.stempuhr.stempuhr.desktop, or the same below ~/.config.
    static QString entryPath();
    static bool isEnabled();
    // Writes the package's desktop entry, or removes it. Returns false with a reason when that failed.
    static bool setEnabled(bool enabled, QString* errorText = nullptr);
};
