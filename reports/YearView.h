#pragma once

#include <QDate>
#include <QDialog>

// What the main window needs of "Jahresübersicht". Like the month view, it lives in the module.
class YearView : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Reads the log and shows the year of today; false, changing nothing, when it cannot be read.
    virtual bool open(const QString& logFileName, const QString& separator, const QString& hoursPerDay) = 0;

signals:
    // A day was clicked: its month is to be shown in the month view.
    void monthChosen(const QDate& month);
};
