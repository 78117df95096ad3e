/*
 * Translates the flexitime settings to and from the keys of the settings store. The first plan
 * period lies under "plan/" and has no start date; later ones lie under "periods/1/", "periods/2/"
 * and so on, with their number in "periods/count". Reading tolerates missing or malformed entries,
 * while writing clears the old period groups before it sets the new ones.
 */
#include "FlexSettings.h"

#include "SettingsStore.h"
#include "TimeStrings.h"

namespace {
// Indexed by day - 1, with Monday as day 1. The names are part of the stored keys, so changing one
// would lose the hours saved under it.
const char* const dayKeys[] = {"mo", "di", "mi", "do", "fr", "sa", "so"};

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// Accepts true, false, 1 and 0 in any case and with blanks around them. Any other text, such as
// "yes", gives the fallback just as a missing key does.
bool flag(const SettingsStore& store, const QString& name, bool fallback)
{
    const QVariant value = store.value(name);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}
WeeklyPlan planFrom(const SettingsStore& store, const QString& group)
{
    WeeklyPlan plan;
    plan.enabled = flag(store, group + QStringLiteral("enabled"), false);
    for (int day = 1; day <= 7; ++day) {
        const QVariant hours = store.value(group + key(dayKeys[day - 1]));
        // A missing key keeps the default hours of the day.
        if (hours.isValid())
            plan.setHours(day, hours.toString());
    }
    return plan;
}

void planTo(SettingsStore& store, const QString& group, const WeeklyPlan& plan)
{
    store.setValue(group + QStringLiteral("enabled"), plan.enabled);
    for (int day = 1; day <= 7; ++day)
        store.setValue(group + key(dayKeys[day - 1]), plan.hours(day));
}

QString periodGroup(int index)
{
    return QStringLiteral("periods/%1/").arg(index);
}

const QString periodCountKey = QStringLiteral("periods/count");

void periodsFrom(const SettingsStore& store, PlanPeriods& plans)
{
    plans.first() = planFrom(store, QStringLiteral("plan/"));
    // A missing or non-numeric count becomes 0, which leaves the first period alone. The bound in
    // the loop keeps a damaged count from causing endless lookups: 5000000 still stops after index
    // 999.
    const int count = store.value(periodCountKey).toInt();
    for (int index = 1; index <= count && index < 1000; ++index) {
        const QDate from = QDate::fromString(store.value(periodGroup(index) + QStringLiteral("from")).toString(),
                                             Qt::ISODate);
        // A period without a readable start date has no place in the order and is skipped.
        if (from.isValid())
            plans.add(from, planFrom(store, periodGroup(index)));
    }
}

void periodsTo(SettingsStore& store, const PlanPeriods& plans)
{
    // The old count must be read before it is overwritten, as it tells which groups to remove.
    // Going from three periods to two would otherwise leave "periods/2/" behind in the store.
    const int oldCount = store.value(periodCountKey).toInt();
    for (int index = 1; index <= oldCount && index < 1000; ++index) {
        store.remove(periodGroup(index) + QStringLiteral("from"));
        store.remove(periodGroup(index) + QStringLiteral("enabled"));
        for (const char* day : dayKeys)
            store.remove(periodGroup(index) + key(day));
    }
    planTo(store, QStringLiteral("plan/"), plans.first());
    const QList<PlanPeriods::Period>& periods = plans.periods();
    for (int index = 1; index < periods.size(); ++index) {
        store.setValue(periodGroup(index) + QStringLiteral("from"), periods.at(index).from.toString(Qt::ISODate));
        planTo(store, periodGroup(index), periods.at(index).plan);
    }
    // The count leaves out the first period: three periods give "plan/", "periods/1/",
    // "periods/2/" and a count of 2. With a single period the key is dropped.
    if (periods.size() > 1)
        store.setValue(periodCountKey, int(periods.size() - 1));
    else
        store.remove(periodCountKey);
}
} // namespace

FlexSettings FlexSettings::fromStore(const SettingsStore& store)
{
    FlexSettings settings;
    periodsFrom(store, settings.plans);
    const QTime dayChange = QTime::fromString(store.value(key("day/change")).toString(), QStringLiteral("HH:mm"));
    if (dayChange.isValid())
        settings.dayChange = dayChange;
    settings.legalBreaks = flag(store, key("day/legalBreaks"), false);
    settings.openingMinutes = timeTextMinutes(store.value(key("balance/opening")).toString());
    settings.openingDate = QDate::fromString(store.value(key("balance/from")).toString(), Qt::ISODate);
    // Tolerates " by " for "BY"; a code that is not known counts as no Land.
    const QString land = store.value(key("holidays/land")).toString().trimmed().toUpper();
    settings.land = PublicHolidays::isLandCode(land) ? land : QString();
    const PublicHolidays::Options defaults;
    settings.holidayOptions.localCorpusChristi = flag(store, key("holidays/fronleichnam"), defaults.localCorpusChristi);
    settings.holidayOptions.bavarianAssumption = flag(store, key("holidays/mariaeHimmelfahrt"), defaults.bavarianAssumption);
    settings.holidayOptions.augsburgPeaceFestival =
        flag(store, key("holidays/friedensfest"), defaults.augsburgPeaceFestival);
    return settings;
}

void FlexSettings::toStore(SettingsStore& store) const
{
    periodsTo(store, plans);
    store.setValue(key("day/change"), dayChange.toString(QStringLiteral("HH:mm")));
    store.setValue(key("day/legalBreaks"), legalBreaks);
    store.setValue(key("balance/opening"), minutesToTimeText(openingMinutes));
    // An absent key reads back as an invalid date, so removing it is how "no start date" is
    // stored.
    if (openingDate.isValid())
        store.setValue(key("balance/from"), openingDate.toString(Qt::ISODate));
    else
        store.remove(key("balance/from"));
    store.setValue(key("holidays/land"), land);
    store.setValue(key("holidays/fronleichnam"), holidayOptions.localCorpusChristi);
    store.setValue(key("holidays/mariaeHimmelfahrt"), holidayOptions.bavarianAssumption);
    store.setValue(key("holidays/friedensfest"), holidayOptions.augsburgPeaceFestival);
}
