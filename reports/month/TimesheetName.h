#pragma once

#include <QCoreApplication>
#include <QString>

class SettingsStore;

// The person's name on the printed timesheet, empty until set, kept in the settings store.
class TimesheetName {
    Q_DECLARE_TR_FUNCTIONS(TimesheetName)

public:
    static QString read(const SettingsStore& store);
    static void write(SettingsStore& store, const QString& name);

    static QString load();
    // Writes the store only when the name changed. A store that cannot be read is left alone, so
    // that its other settings are not lost.
    static bool save(const QString& name, QString* errorText = nullptr);
};
