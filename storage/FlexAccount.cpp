#include "FlexAccount.h"

#include "BalanceReader.h"

FlexAccount::FlexAccount(const QString& settingsPath)
    : store(settingsPath)
{
}

SettingsStore::Status FlexAccount::loadSettings()
{
    const SettingsStore::Status status = store.load();
    flexSettings = FlexSettings::fromStore(store);
    return status;
}

bool FlexAccount::saveSettings(const FlexSettings& settings, QString* errorText)
{
    store.load();
    settings.toStore(store);
    if (!store.save(errorText))
        return false;
    flexSettings = settings;
    return true;
}

bool FlexAccount::readLog(const QString& logFileName, const QString& separator)
{
    bool read = false;
    flexBalance = BalanceReader::read(logFileName, separator, flexSettings, &read);
    return read;
}

void FlexAccount::addRecord(QStringView dateField, QStringView overtimeField)
{
    flexBalance.addRecord(dateField, overtimeField);
}
