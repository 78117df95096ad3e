/*
 * Carries the flexitime settings between FlexSettings and the settings store. Reading goes through
 * a SettingsReader, writing sets the keys directly and removes those whose absence has a meaning,
 * such as no opening date. The plans take most of the work: the first lies under plan/, later ones
 * in groups numbered from 1 under periods/, and periods/count tells how many groups to read. Key
 * names must stay the same in both directions, or a stored value is not found again.
 */
#include "FlexSettings.h"

#include "ProtectionSettings.h"
#include "SettingsReader.h"
#include "SettingsStore.h"
#include "TimeStrings.h"

namespace {
// Indexed by day - 1: day 1 is "mo", day 7 is "so". The order fixes which stored hours belong to
// which day.
const char* const dayKeys[] = {"mo", "di", "mi", "do", "fr", "sa", "so"};

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

WeeklyPlan planFrom(SettingsReader& reader, const QString& group)
{
    WeeklyPlan plan;
    plan.enabled = reader.flag(group + QStringLiteral("enabled"), false);
    // A day without usable hours keeps those of a newly made plan.
    for (int day = 1; day <= 7; ++day)
        plan.setHours(day, reader.dayHours(group + key(dayKeys[day - 1]), plan.hours(day)));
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
// Also ends the clearing loop in periodsTo, however large a count the store holds.
constexpr int mostPeriods = 999;

void periodsFrom(SettingsReader& reader, PlanPeriods& plans)
{
    plans.first() = planFrom(reader, QStringLiteral("plan/"));
    const int count = reader.count(periodCountKey, mostPeriods);
    for (int index = 1; index <= count; ++index) {
        const QDate from = reader.calendarDate(periodGroup(index) + QStringLiteral("from"));
        // A group without a valid start date is left out; the groups after it are still read.
        if (from.isValid())
            plans.add(from, planFrom(reader, periodGroup(index)));
    }
}

void periodsTo(SettingsStore& store, const PlanPeriods& plans)
{
    // The old groups are cleared by the count stored last time, before anything new is written:
    // going from three later periods to one would otherwise leave groups 2 and 3 behind. A missing
    // count reads as 0.
    const int oldCount = store.value(periodCountKey).toInt();
    for (int index = 1; index <= oldCount && index <= mostPeriods; ++index) {
        store.remove(periodGroup(index) + QStringLiteral("from"));
        store.remove(periodGroup(index) + QStringLiteral("enabled"));
        for (const char* day : dayKeys)
            store.remove(periodGroup(index) + key(day));
    }
    planTo(store, QStringLiteral("plan/"), plans.first());
    const QList<PlanPeriods::Period>& periods = plans.periods();
    // Index 0 is the first plan, written above. Three periods thus fill periods/1/ and periods/2/,
    // with a count of 2.
    for (int index = 1; index < periods.size(); ++index) {
        store.setValue(periodGroup(index) + QStringLiteral("from"), periods.at(index).from.toString(Qt::ISODate));
        planTo(store, periodGroup(index), periods.at(index).plan);
    }
    if (periods.size() > 1)
        store.setValue(periodCountKey, int(periods.size() - 1));
    else
        store.remove(periodCountKey);
}
} // namespace

FlexSettings FlexSettings::fromStore(const SettingsStore& store)
{
    SettingsReader reader(store);
    return read(reader);
}

FlexSettings FlexSettings::read(SettingsReader& reader)
{
    FlexSettings settings;
    periodsFrom(reader, settings.plans);
    settings.dayChange = reader.timeOfDay(key("day/change"), settings.dayChange);
    settings.legalBreaks = reader.flag(key("day/legalBreaks"), false);
    settings.openingMinutes = reader.balanceMinutes(key("balance/opening"), 0);
    settings.openingDate = reader.calendarDate(key("balance/from"));
    settings.land = reader.land(key("holidays/land"));
    const PublicHolidays::Options defaults;
    settings.holidayOptions.localCorpusChristi = reader.flag(key("holidays/fronleichnam"), defaults.localCorpusChristi);
    settings.holidayOptions.bavarianAssumption =
        reader.flag(key("holidays/mariaeHimmelfahrt"), defaults.bavarianAssumption);
    settings.holidayOptions.augsburgPeaceFestival =
        reader.flag(key("holidays/friedensfest"), defaults.augsburgPeaceFestival);
    settings.protection = ProtectionSettings::read(reader);
    return settings;
}

void FlexSettings::toStore(SettingsStore& store) const
{
    periodsTo(store, plans);
    store.setValue(key("day/change"), dayChange.toString(QStringLiteral("HH:mm")));
    store.setValue(key("day/legalBreaks"), legalBreaks);
    store.setValue(key("balance/opening"), minutesToTimeText(openingMinutes));
    // The absent key stands for an invalid date, by which every record counts.
    if (openingDate.isValid())
        store.setValue(key("balance/from"), openingDate.toString(Qt::ISODate));
    else
        store.remove(key("balance/from"));
    store.setValue(key("holidays/land"), land);
    store.setValue(key("holidays/fronleichnam"), holidayOptions.localCorpusChristi);
    store.setValue(key("holidays/mariaeHimmelfahrt"), holidayOptions.bavarianAssumption);
    store.setValue(key("holidays/friedensfest"), holidayOptions.augsburgPeaceFestival);
    ProtectionSettings::toStore(protection, store);
}

QString FlexSettings::hoursAt(const QDateTime& arrival, const QString& dayHours) const
{
    // The plan is asked for the working day, not the calendar date, as the two can differ between
    // midnight and dayChange.
    const QDate day = dayRule().dayOfArrival(arrival.date(), arrival.time());
    return targets().chargedHours(day, dayHours);
}
