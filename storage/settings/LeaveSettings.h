#pragma once

#include "LeavePolicy.h"

#include <QCoreApplication>
#include <QString>

class SettingsReader;
class SettingsStore;

// The leave settings, kept in the settings store under "leave/": the entitlement's periods as
// "2025:30 2027:28", the first day of employment, the day in the year ("03-31") the carried rest
// expires on, and whether it never does. A value that cannot be read or lies outside its range is
// left out (a period) or takes its default (no start, 31 March, expiring), and is noted.
class LeaveSettings {
    Q_DECLARE_TR_FUNCTIONS(LeaveSettings)

public:
    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2999;
    static constexpr double maxDays = 366;

    static LeavePolicy fromStore(const SettingsStore& store);
    // The same, noting the wrong values in the reader.
    static LeavePolicy read(SettingsReader& reader);
    static void toStore(const LeavePolicy& policy, SettingsStore& store);

    static QList<LeavePolicy::Period> periods(const QString& text);
    static QString periodsText(const QList<LeavePolicy::Period>& periods);
};
