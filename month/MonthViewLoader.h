#pragma once

#include <QCoreApplication>
#include <QString>

class Clock;
class MonthView;
class QWidget;

// Finds the month view: linked into the program, beside the executable (the build tree) or where
// the package installs it.
class MonthViewLoader {
    Q_DECLARE_TR_FUNCTIONS(MonthViewLoader)

public:
    // The new month view, or nullptr with the reason in *error.
    static MonthView* create(const Clock& clock, QWidget* parent, QString* error);
};
