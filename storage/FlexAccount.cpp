/*
 * Joins the stored settings with the balance of the log, which is read either at once by readLog()
 * or in the background through the loader. Finished days are then added singly.
 */
#include "FlexAccount.h"

#include "BalanceLoader.h"
#include "BalanceReader.h"

FlexAccount::FlexAccount(const QString& settingsPath, QObject* parent)
    : QObject(parent)
    , store(settingsPath)
    , loader(new BalanceLoader(this))
{
    connect(loader, &BalanceLoader::loaded, this, [this](const FlexBalance& balance) {
        flexBalance = balance;
        balanceKnown = true;
        emit balanceChanged();
    });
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
    // The settings in use change only once the file is saved, so a failure leaves the former ones
    // in force.
    if (!store.save(errorText))
        return false;
    flexSettings = settings;
    return true;
}

bool FlexAccount::readLog(const QString& logFileName, const QString& separator)
{
    bool read = false;
    flexBalance = BalanceReader::read(logFileName, separator, flexSettings, &read);
    balanceKnown = true;
    return read;
}

void FlexAccount::startReadingLog(const QString& logFileName, const QString& separator)
{
    // Kept so that addRecord() can start the same read again.
    readLogFileName = logFileName;
    readSeparator = separator;
    loader->start(logFileName, separator, flexSettings);
}

bool FlexAccount::isReading() const
{
    return loader->isPending();
}

void FlexAccount::addRecord(QStringView dateField, QStringView comeField, QStringView goField,
                            QStringView overtimeField)
{
    // The running read may or may not have caught this record, so adding it could count it twice.
    // Reading again settles that, provided the record is already in the log.
    if (loader->isPending()) {
        startReadingLog(readLogFileName, readSeparator);
        return;
    }
    flexBalance.addRecord(dateField, comeField, goField, overtimeField);
    emit balanceChanged();
}
