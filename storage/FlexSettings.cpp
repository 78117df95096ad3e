/*
 * Translates between the settings store's text keys and a FlexSettings value. fromStore() starts
 * from a default-constructed value and overwrites what the store holds, so a missing key keeps its
 * default. toStore() writes the same keys back into the store object; saving that to disk is left
 * to the caller.
 */
#include "FlexSettings.h"

#include "SettingsStore.h"
#include "TimeStrings.h"

namespace {
// Monday first, so that day 1 to 7 finds its key at day - 1: Wednesday is day 3 and reads
// dayKeys[2], "plan/mi".
const char* const dayKeys[] = {"plan/mo", "plan/di", "plan/mi", "plan/do", "plan/fr", "plan/sa", "plan/so"};

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

bool flag(const SettingsStore& store, const char* name, bool fallback)
{
    const QVariant value = store.value(key(name));
    if (!value.isValid())
        return fallback;
    // Case and outer spaces do not matter: " TRUE " counts as true, while "yes" matches neither
    // list and gives the fallback.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}
} // namespace

FlexSettings FlexSettings::fromStore(const SettingsStore& store)
{
    FlexSettings settings;
    settings.plan.enabled = flag(store, "plan/enabled", false);
    for (int day = 1; day <= 7; ++day) {
        const QVariant hours = store.value(key(dayKeys[day - 1]));
        if (hours.isValid())
            settings.plan.setHours(day, hours.toString());
    }
    settings.openingMinutes = timeTextMinutes(store.value(key("balance/opening")).toString());
    settings.openingDate = QDate::fromString(store.value(key("balance/from")).toString(), Qt::ISODate);
    const QString land = store.value(key("holidays/land")).toString().trimmed().toUpper();
    // Normalised before the check, so " by " is tested as "BY"; a text that is no Land code
    // becomes empty.
    settings.land = PublicHolidays::isLandCode(land) ? land : QString();
    const PublicHolidays::Options defaults;
    settings.holidayOptions.localCorpusChristi = flag(store, "holidays/fronleichnam", defaults.localCorpusChristi);
    settings.holidayOptions.bavarianAssumption = flag(store, "holidays/mariaeHimmelfahrt", defaults.bavarianAssumption);
    settings.holidayOptions.augsburgPeaceFestival =
        flag(store, "holidays/friedensfest", defaults.augsburgPeaceFestival);
    return settings;
}

void FlexSettings::toStore(SettingsStore& store) const
{
    store.setValue(key("plan/enabled"), plan.enabled);
    for (int day = 1; day <= 7; ++day)
        store.setValue(key(dayKeys[day - 1]), plan.hours(day));
    store.setValue(key("balance/opening"), minutesToTimeText(openingMinutes));
    // An invalid date means that every record counts. Its key is removed, or a start date stored
    // earlier would come back at the next load.
    if (openingDate.isValid())
        store.setValue(key("balance/from"), openingDate.toString(Qt::ISODate));
    else
        store.remove(key("balance/from"));
    store.setValue(key("holidays/land"), land);
    store.setValue(key("holidays/fronleichnam"), holidayOptions.localCorpusChristi);
    store.setValue(key("holidays/mariaeHimmelfahrt"), holidayOptions.bavarianAssumption);
    store.setValue(key("holidays/friedensfest"), holidayOptions.augsburgPeaceFestival);
}
