/*
 * Carries three flags between DesktopOptions and the settings store, under the same keys in both
 * directions. load makes a reader of its own, while read takes the caller's, so that wrong values
 * can be gathered over several groups of settings.
 */
#include "DesktopOptions.h"

#include "SettingsReader.h"
#include "SettingsStore.h"

namespace {
const QString trayIconKey = QStringLiteral("desktop/trayIcon");
const QString hideToTrayKey = QStringLiteral("desktop/hideToTray");
const QString lawHintsKey = QStringLiteral("desktop/lawHints");
} // namespace

DesktopOptions DesktopOptions::load(const SettingsStore& store)
{
    SettingsReader reader(store);
    return read(reader);
}

DesktopOptions DesktopOptions::read(SettingsReader& reader)
{
    // The fallbacks come from the member initializers, so a default is changed in one place.
    const DesktopOptions defaults;
    DesktopOptions options;
    options.trayIcon = reader.flag(trayIconKey, defaults.trayIcon);
    options.hideToTray = reader.flag(hideToTrayKey, defaults.hideToTray);
    options.lawHints = reader.flag(lawHintsKey, defaults.lawHints);
    return options;
}

void DesktopOptions::storeIn(SettingsStore& store) const
{
    store.setValue(trayIconKey, trayIcon);
    store.setValue(hideToTrayKey, hideToTray);
    store.setValue(lawHintsKey, lawHints);
}
