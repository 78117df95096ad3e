/*
 * Converts ProtectionProfiles to and from two store keys, one for the first period, which has no
 * start date, and one for the dated periods. read() sets the first and hands the others to
 * addPeriods(), and the reader notes what is unreadable. toStore() goes the other way through
 * periodsText() and removes a key that would say nothing beyond the default.
 */
#include "ProtectionSettings.h"

#include "SettingsReader.h"
#include "SettingsStore.h"

namespace {
const QString profileKey = QStringLiteral("protection/profile");
const QString periodsKey = QStringLiteral("protection/periods");

QString keysText()
{
    QStringList keys;
    for (ProtectionProfiles::Profile profile : ProtectionProfiles::all())
        keys << ProtectionProfiles::key(profile);
    return keys.join(QStringLiteral(", "));
}
} // namespace

ProtectionProfiles ProtectionSettings::fromStore(const SettingsStore& store)
{
    SettingsReader reader(store);
    return read(reader);
}

ProtectionProfiles ProtectionSettings::read(SettingsReader& reader)
{
    ProtectionProfiles profiles;
    const QString first = reader.text(profileKey);
    // The invalid QDate marks the first period, and periodsText() goes by that mark to leave it
    // out. An empty or refused key adds nothing, so the profiles stay as constructed.
    if (const auto profile = ProtectionProfiles::fromKey(first))
        profiles.add(QDate(), *profile);
    else if (!first.isEmpty())
        reader.refuse(profileKey, keysText(), ProtectionProfiles::name(ProtectionProfiles::Profile::Adults));
    if (!addPeriods(reader.text(periodsKey), profiles))
        reader.refuse(periodsKey, tr("JJJJ-MM-TT:Schutz wie 2026-04-01:young, durch Leerzeichen getrennt"),
                      tr("die lesbaren Abschnitte"));
    return profiles;
}

// Needs at least one period, as constFirst() must not be called on an empty list.
void ProtectionSettings::toStore(const ProtectionProfiles& profiles, SettingsStore& store)
{
    // The adults' profile alone is the default: a settings file that never chose one stays as it was.
    const ProtectionProfiles::Profile first = profiles.periods().constFirst().profile;
    if (first == ProtectionProfiles::Profile::Adults)
        store.remove(profileKey);
    else
        store.setValue(profileKey, ProtectionProfiles::key(first));
    const QString periods = periodsText(profiles);
    if (periods.isEmpty())
        store.remove(periodsKey);
    else
        store.setValue(periodsKey, periods);
}

QString ProtectionSettings::periodsText(const ProtectionProfiles& profiles)
{
    QStringList parts;
    for (const ProtectionProfiles::Period& period : profiles.periods()) {
        if (period.from.isValid())
            parts << period.from.toString(Qt::ISODate) + QLatin1Char(':') + ProtectionProfiles::key(period.profile);
    }
    return parts.join(QLatin1Char(' '));
}

// Unreadable parts are skipped without undoing the others: "2026-04-01:young 2026-13-01:adults"
// adds the first period and returns false, as there is no month 13.
bool ProtectionSettings::addPeriods(const QString& text, ProtectionProfiles& profiles)
{
    bool allRead = true;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // An ISO date contains no colon, so the first one separates the date from the profile.
        const QDate from = QDate::fromString(part.section(QLatin1Char(':'), 0, 0), Qt::ISODate);
        const auto profile = ProtectionProfiles::fromKey(part.section(QLatin1Char(':'), 1));
        if (from.isValid() && profile)
            profiles.add(from, *profile);
        else
            allRead = false;
    }
    return allRead;
}
