#pragma once

#include <QDialog>
#include <QtPlugin>

class Clock;

// What the main window needs of "Monatsübersicht". The view, its chart and its printing live in a
// module loaded on first use, so that their libraries cost the start at every login nothing.
class MonthView : public QDialog {
public:
    using QDialog::QDialog;

    // Reads the log and shows the month of today; false, changing nothing, when it cannot be read.
    virtual bool open(const QString& logFileName, const QString& separator, const QString& hoursPerDay) = 0;
};

// The module's entry: it makes the month view.
class MonthViewPlugin {
public:
    virtual ~MonthViewPlugin() = default;
    virtual MonthView* create(const Clock& clock, QWidget* parent) const = 0;
};

#define MonthViewPlugin_iid "io.github.stempuhr.stempuhr.MonthViewPlugin/1"
Q_DECLARE_INTERFACE(MonthViewPlugin, MonthViewPlugin_iid)
