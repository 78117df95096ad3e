#pragma once

#include "DayRule.h"
#include "DayTargets.h"
#include "LawCheck.h"
#include "PlanPeriods.h"
#include "ProtectionProfiles.h"
#include "PublicHolidays.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class SettingsReader;
class SettingsStore;

// The flexitime settings, kept in the settings store under "plan/", "periods/", "day/", "balance/"
// and "holidays/", the protective profile under "protection/". Values that cannot be read or lie outside their range
// take their defaults: plan off, balance 0, holidays of every Land only, the day changing at midnight, no legal breaks
// taken off.
struct FlexSettings {
    // The first period's plan lives under "plan/", as it did before plans had periods.
    PlanPeriods plans;
    // When one working day ends and the next begins, for shifts across midnight.
    QTime dayChange = QTime(0, 0);
    // The daily target is working time without breaks, and the day counts the law's breaks off.
    bool legalBreaks = false;
    qint64 openingMinutes = 0;
    // The first day whose record counts; invalid for every record.
    QDate openingDate;
    QString land;
    PublicHolidays::Options holidayOptions;

    DayTargets targets() const { return DayTargets(plans, land, holidayOptions); }
    // The protective law that holds on each date (kept under "protection/").
    ProtectionProfiles protection;

    DayRule dayRule() const { return DayRule(dayChange); }
    LawCheck::Settings lawSettings() const { return {protection, legalBreaks, land, holidayOptions}; }
    // The target of the working day that a stint arriving then belongs to: with the plan on, that
    // day's, so a Kommt after midnight that continues the evening keeps the evening's target;
    // without it, the hours field as it stands.
    QString hoursAt(const QDateTime& arrival, const QString& dayHours) const;

    static FlexSettings fromStore(const SettingsStore& store);
    // The same, noting the wrong values in the reader.
    static FlexSettings read(SettingsReader& reader);
    void toStore(SettingsStore& store) const;
};
