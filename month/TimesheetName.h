#pragma once

#include <QString>

class SettingsStore;

// The person's name on the printed timesheet, empty until set.
class TimesheetName {
public:
    static QString read(const SettingsStore& store);
    static void write(SettingsStore& store, const QString& name);
};
