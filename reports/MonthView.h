#pragma once

#include <QDialog>
#include <QtPlugin>

class Clock;
class YearView;

// What the main window needs of "Monatsübersicht". The view, its chart and its printing live in a
// module loaded on first use, so that their libraries cost the start at every login nothing.
class MonthView : public QDialog {
public:
    using QDialog::QDialog;

    // Reads the log and shows the month of today; false, changing nothing, when it cannot be read.
    virtual bool open(const QString& logFileName, const QString& separator, const QString& hoursPerDay) = 0;
    // Once open, shows the month the date lies in.
    virtual void showMonth(const QDate& month) = 0;
};

// The module's entry: it makes the month and the year view.
class MonthViewPlugin {
public:
    virtual ~MonthViewPlugin() = default;
    virtual MonthView* create(const Clock& clock, QWidget* parent) const = 0;
    virtual YearView* createYear(const Clock& clock, QWidget* parent) const = 0;
};

#define MonthViewPlugin_iid "io.github.stempuhr.stempuhr.MonthViewPlugin/2"
Q_DECLARE_INTERFACE(MonthViewPlugin, MonthViewPlugin_iid)
