/*
 * Keeps settings, flexitime balance and leave account in step. Settings come from the store and
 * shape both accounts, which a log read then fills, either at once or through the loader. Single
 * records are added on top afterwards. Settings should be loaded before a log is read, since each
 * read takes the settings held at that moment.
 */
#include "FlexAccount.h"

#include "BalanceLoader.h"
#include "BalanceReader.h"
#include "LeaveSettings.h"

// The leave account is built from flexSettings and policy, so both must stay declared before it in
// the class.
FlexAccount::FlexAccount(const QString& settingsPath, QObject* parent)
    : QObject(parent)
    , store(settingsPath)
    , leaveAccount(flexSettings.targets(), QString(), policy)
    , loader(new BalanceLoader(this))
{
    connect(loader, &BalanceLoader::loaded, this, [this](const FlexBalance& balance, const LeaveAccount& leave) {
        flexBalance = balance;
        leaveAccount = leave;
        balanceKnown = true;
        emit balanceChanged();
    });
}

SettingsStore::Status FlexAccount::loadSettings()
{
    const SettingsStore::Status status = store.load();
    flexSettings = FlexSettings::fromStore(store);
    policy = LeaveSettings::fromStore(store);
    return status;
}

bool FlexAccount::saveSettings(const FlexSettings& settings, QString* errorText)
{
    // Loaded anew, so that the other keys are written back as the file has them now, not as they
    // were at the last load.
    store.load();
    settings.toStore(store);
    if (!store.save(errorText))
        return false;
    // Changed only after the save succeeded; on failure the account goes on with its former
    // settings.
    flexSettings = settings;
    return true;
}

bool FlexAccount::saveLeavePolicy(const LeavePolicy& leavePolicy, QString* errorText)
{
    store.load();
    LeaveSettings::toStore(leavePolicy, store);
    if (!store.save(errorText))
        return false;
    policy = leavePolicy;
    return true;
}

RegularFile::Status FlexAccount::readLog(const QString& logFileName, const QString& separator, const QString& dayHours)
{
    RegularFile::Status status = RegularFile::Status::Read;
    leaveAccount = emptyLeaveAccount(dayHours);
    flexBalance = BalanceReader::read(logFileName, separator, flexSettings, &status, &leaveAccount);
    balanceKnown = true;
    return status;
}

void FlexAccount::startReadingLog(const QString& logFileName, const QString& separator, const QString& dayHours)
{
    // Kept so that addRecord can repeat the same read.
    readLogFileName = logFileName;
    readSeparator = separator;
    readHours = dayHours;
    loader->start(logFileName, separator, flexSettings, emptyLeaveAccount(dayHours));
}

LeaveAccount FlexAccount::emptyLeaveAccount(const QString& dayHours) const
{
    return LeaveAccount(flexSettings.targets(), dayHours, policy, flexSettings.dayRule());
}

bool FlexAccount::isReading() const
{
    return loader->isPending();
}

void FlexAccount::addRecord(QStringView dateField, QStringView comeField, QStringView goField,
                            QStringView overtimeField, QStringView jobField)
{
    if (loader->isPending()) {
        // The new start outdates the running read, whose result the loader then discards;
        // balanceChanged follows when the new one arrives.
        startReadingLog(readLogFileName, readSeparator, readHours);
        return;
    }
    flexBalance.addRecord(dateField, comeField, goField, overtimeField);
    // The day comes from the day rule rather than straight from the date field, so that leave is
    // booked on the day the rule gives.
    leaveAccount.addRecord(flexSettings.dayRule().entry(dateField, comeField, goField, overtimeField).day, jobField);
    emit balanceChanged();
}
