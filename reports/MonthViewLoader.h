#pragma once

#include <QCoreApplication>
#include <QString>

class Clock;
class MonthView;
class MonthViewPlugin;
class YearView;
class QWidget;

// Finds the month and the year view: linked into the program, beside the executable (the build
// tree) or where the package installs it.
class MonthViewLoader {
    Q_DECLARE_TR_FUNCTIONS(MonthViewLoader)

public:
    // The new month view, or nullptr with the reason in *error.
    static MonthView* create(const Clock& clock, QWidget* parent, QString* error);
    static YearView* createYear(const Clock& clock, QWidget* parent, QString* error);

private:
    // The plugin linked in, or the module; a second load finds its library loaded already.
    static MonthViewPlugin* plugin(QString* error);
};
