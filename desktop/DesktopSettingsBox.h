#pragma once

#include <QGroupBox>

class QCheckBox;

// The settings page's part for the desktop: tray icon, hiding to it, the working-time law's hints
// and start at login. It reads its state when the dialog opens and stores it when "OK" is pressed.
class DesktopSettingsBox : public QGroupBox {
    Q_OBJECT

public:
    explicit DesktopSettingsBox(QWidget* parent = nullptr);

    // Writes the settings store and the autostart entry; a failure is told to the user.
    void apply();

    QCheckBox* trayIconBox = nullptr;
    QCheckBox* hideToTrayBox = nullptr;
    QCheckBox* lawHintsBox = nullptr;
    QCheckBox* autostartBox = nullptr;

signals:
    void applied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
};
