#pragma once

#include "FlexBalance.h"
#include "FlexSettings.h"
#include "SettingsStore.h"

#include <QString>
#include <QStringView>

// The flexitime account of the user: its settings from the settings store and the balance of the
// log. The log is read whole once; the days recorded afterwards are added one by one.
class FlexAccount {
public:
    explicit FlexAccount(const QString& settingsPath = SettingsStore::defaultPath());

    // Missing or Broken leave the defaults: plan off, balance 0.
    SettingsStore::Status loadSettings();
    const FlexSettings& settings() const { return flexSettings; }
    // Keeps the other keys of the store as they are in the file.
    bool saveSettings(const FlexSettings& settings, QString* errorText = nullptr);
    QString settingsPath() const { return store.path(); }

    // Returns false when the log cannot be read; the balance is then the opening balance.
    bool readLog(const QString& logFileName, const QString& separator);
    // A balance read elsewhere, by a BalanceLoader.
    void setBalance(const FlexBalance& balance) { flexBalance = balance; }
    void addRecord(QStringView dateField, QStringView overtimeField);
    const FlexBalance& balance() const { return flexBalance; }

private:
    SettingsStore store;
    FlexSettings flexSettings;
    FlexBalance flexBalance;
};
