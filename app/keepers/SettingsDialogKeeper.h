#pragma once

#include <QCoreApplication>

class AccountKeeper;
class Settings;
class QWidget;
struct Configuration;

// The settings dialog as the main window keeps it: filled from the configuration and the account's
// settings when opened, and read back into the configuration when saved. A refused separator is told.
class SettingsDialogKeeper {
    Q_DECLARE_TR_FUNCTIONS(SettingsDialogKeeper)

public:
    explicit SettingsDialogKeeper(QWidget* window);

    Settings& dialog() const { return *settingsDialog; }
    void open(const Configuration& config, const AccountKeeper& account);
    void takeOver(Configuration& config, const AccountKeeper& account);

private:
    void fill(const Configuration& config, const AccountKeeper& account);

    QWidget* window;
    Settings* settingsDialog;
};
