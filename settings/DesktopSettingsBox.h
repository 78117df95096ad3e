#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;

// The program page's part for the desktop: tray icon, hiding to it, the working-time law's hints
// and start at login. It is filled each time the dialog opens, since the autostart entry may change
// behind the program's back, and stores its state when "OK" is pressed.
class DesktopSettingsBox : public QGroupBox {
    Q_OBJECT

public:
    explicit DesktopSettingsBox(QWidget* parent = nullptr);

    // Reads the settings store and the autostart entry's presence.
    void load();
    // Writes the settings store and the autostart entry; a failure is told to the user.
    void apply();

    QCheckBox* trayIconBox = nullptr;
    QCheckBox* hideToTrayBox = nullptr;
    QCheckBox* lawHintsBox = nullptr;
    QCheckBox* autostartBox = nullptr;
    // Shown where the desktop has neither a tray nor a notification service: no notice can appear.
    QLabel* noNoticesNote = nullptr;

signals:
    void applied();

private:
    bool loaded = false;
};
