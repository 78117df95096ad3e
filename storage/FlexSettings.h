#pragma once

#include "DayTargets.h"
#include "PublicHolidays.h"
#include "WeeklyPlan.h"

#include <QDate>
#include <QString>

class SettingsStore;

// The flexitime settings, kept in the settings store under "plan/", "balance/" and "holidays/".
// Values that cannot be read take their defaults: plan off, balance 0, holidays of every Land only.
struct FlexSettings {
    WeeklyPlan plan;
    qint64 openingMinutes = 0;
    // The first day whose record counts; invalid for every record.
    QDate openingDate;
    QString land;
    PublicHolidays::Options holidayOptions;

    DayTargets targets() const { return DayTargets(plan, land, holidayOptions); }

    static FlexSettings fromStore(const SettingsStore& store);
    void toStore(SettingsStore& store) const;
};
