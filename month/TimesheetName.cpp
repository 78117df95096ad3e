/*
 * Reads and writes one settings entry, leaving load and save to the caller; an empty name removes
 * the entry.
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
