/*
 * Keeps one settings value, either in a store the caller holds or, through load and save, in a
 * store opened for that call alone.
 */
#include "TimesheetName.h"

#include "SettingsStore.h"

namespace {
const QString key = QStringLiteral("timesheet/name");
}

QString TimesheetName::read(const SettingsStore& store)
{
    return store.value(key).toString();
}

void TimesheetName::write(SettingsStore& store, const QString& name)
{
    if (name.isEmpty())
        store.remove(key);
    else
        store.setValue(key, name);
}

QString TimesheetName::load()
{
    SettingsStore store;
    store.load();
    return read(store);
}

bool TimesheetName::save(const QString& name, QString* errorText)
{
    SettingsStore store;
    // Only Broken ends the call here; after any other status the name is compared and, if changed,
    // written.
    if (store.load() == SettingsStore::Status::Broken) {
        if (errorText)
            *errorText = tr("%1 kann nicht gelesen werden.").arg(store.path());
        return false;
    }
    if (read(store) == name)
        return true;
    write(store, name);
    return store.save(errorText);
}
