#pragma once

#include "ProtectionProfiles.h"

#include <QCoreApplication>
#include <QString>

class SettingsReader;
class SettingsStore;

// The protective profile, kept in the settings store under "protection/": the first period's
// profile as "adults", "young" or "maternity", and the later ones as "2026-04-01:young
// 2026-10-01:adults". A value that cannot be read is left out (a period) or takes the adults'
// profile, and is noted.
class ProtectionSettings {
    Q_DECLARE_TR_FUNCTIONS(ProtectionSettings)

public:
    static ProtectionProfiles fromStore(const SettingsStore& store);
    // The same, noting the wrong values in the reader.
    static ProtectionProfiles read(SettingsReader& reader);
    static void toStore(const ProtectionProfiles& profiles, SettingsStore& store);

    static QString periodsText(const ProtectionProfiles& profiles);
    // The periods of the text added to profiles; false when any part cannot be read.
    static bool addPeriods(const QString& text, ProtectionProfiles& profiles);
};
