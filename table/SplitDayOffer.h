#pragma once

#include "SplitDayCorrection.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

class LogTableModel;
class QPushButton;
class QWidget;

// The table's offer to correct the split days of an older log, where every stint of a day was
// charged the whole target: a button that shows only while there are such days, a box that names
// them with the sum before and after, and the new overtime fields in the table on a yes. Saving
// stays the table's own OK.
class SplitDayOffer : public QObject {
    Q_OBJECT

public:
    SplitDayOffer(LogTableModel* model, QWidget* table);

    QPushButton* button() const { return offerButton; }
    // Looks for such days in the rows the table shows now.
    void refresh();

signals:
    void corrected();

private:
    void offer();
    QString daysText() const;

    LogTableModel* model;
    QWidget* table;
    QPushButton* offerButton;
    QList<SplitDayCorrection::Day> days;
    DayRule rule;
};
