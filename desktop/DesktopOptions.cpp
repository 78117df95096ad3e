/*
 * Maps the desktop options to keys in the settings store and back. Both directions share the key
 * constants, so a renamed key makes a saved choice read as its default.
 */
#include "DesktopOptions.h"

#include "SettingsStore.h"

namespace {
const QString trayIconKey = QStringLiteral("desktop/trayIcon");
const QString hideToTrayKey = QStringLiteral("desktop/hideToTray");
const QString lawHintsKey = QStringLiteral("desktop/lawHints");
} // namespace

DesktopOptions DesktopOptions::load(const SettingsStore& store)
{
    // The fallbacks come from the struct's member initialisers, so a default is changed there
    // alone.
    const DesktopOptions defaults;
    DesktopOptions options;
    options.trayIcon = store.value(trayIconKey, defaults.trayIcon).toBool();
    options.hideToTray = store.value(hideToTrayKey, defaults.hideToTray).toBool();
    options.lawHints = store.value(lawHintsKey, defaults.lawHints).toBool();
    return options;
}

void DesktopOptions::storeIn(SettingsStore& store) const
{
    // Changes only the given store object; the caller has to save it.
    store.setValue(trayIconKey, trayIcon);
    store.setValue(hideToTrayKey, hideToTray);
    store.setValue(lawHintsKey, lawHints);
}
