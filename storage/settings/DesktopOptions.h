#pragma once

#include <QString>

class SettingsReader;
class SettingsStore;

// The desktop's settings, kept in the settings store under desktop/. Start at login is not among
// them: the autostart entry's presence is that setting.
struct DesktopOptions {
    bool trayIcon = true;
    // Closing the main window through its title bar hides it to the tray instead of exiting.
    bool hideToTray = false;
    bool lawHints = true;

    static DesktopOptions load(const SettingsStore& store);
    // The same, noting the wrong values in the reader.
    static DesktopOptions read(SettingsReader& reader);
    void storeIn(SettingsStore& store) const;
};
