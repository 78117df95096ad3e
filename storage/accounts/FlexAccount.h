#pragma once

#include "FlexBalance.h"
#include "FlexSettings.h"
#include "LeaveAccount.h"
#include "RegularFile.h"
#include "SettingsStore.h"

#include <QObject>
#include <QString>
#include <QStringView>

class BalanceLoader;

// The flexitime account of the user: its settings from the settings store and the balance of the
// log, and beside it the leave account of the same records. The log is read whole once; the days
// recorded afterwards are added one by one.
class FlexAccount : public QObject {
    Q_OBJECT

public:
    explicit FlexAccount(const QString& settingsPath = SettingsStore::defaultPath(), QObject* parent = nullptr);

    // Missing or Broken leave the defaults: plan off, balance 0.
    SettingsStore::Status loadSettings();
    const FlexSettings& settings() const { return flexSettings; }
    // Keeps the other keys of the store as they are in the file.
    bool saveSettings(const FlexSettings& settings, QString* errorText = nullptr);
    const LeavePolicy& leavePolicy() const { return policy; }
    bool saveLeavePolicy(const LeavePolicy& policy, QString* errorText = nullptr);
    QString settingsPath() const { return store.path(); }

    // Reads at once and tells whether the log was read; otherwise the balance is the opening balance.
    // dayHours is the hours field, which gives the working days when the plan is off.
    RegularFile::Status readLog(const QString& logFileName, const QString& separator, const QString& dayHours);
    // Reads beside the event loop and announces the result with balanceChanged().
    void startReadingLog(const QString& logFileName, const QString& separator, const QString& dayHours);
    bool isBalanceKnown() const { return balanceKnown; }
    bool isReading() const;
    // A record just appended to the log. While a read is running, it may or may not have seen the
    // record, so the log is read anew instead.
    void addRecord(QStringView dateField, QStringView comeField, QStringView goField, QStringView overtimeField,
                   QStringView jobField = {});
    const FlexBalance& balance() const { return flexBalance; }
    // Read with the balance; its plan and the hours field are those of the latest read.
    const LeaveAccount& leave() const { return leaveAccount; }

signals:
    void balanceChanged();

private:
    LeaveAccount emptyLeaveAccount(const QString& dayHours) const;

    SettingsStore store;
    FlexSettings flexSettings;
    LeavePolicy policy;
    FlexBalance flexBalance;
    LeaveAccount leaveAccount;
    bool balanceKnown = false;
    BalanceLoader* loader;
    QString readLogFileName;
    QString readSeparator;
    QString readHours;
};
