#pragma once

#include "LeavePolicy.h"

#include <QFrame>

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QSpinBox;

// The settings page "Urlaub": the days of leave per year in periods ("ab 2027: 28 Tage"), the first
// day of employment, and the day the rest carried into a year expires, or that it does not.
class LeavePage : public QFrame {
    Q_OBJECT

public:
    explicit LeavePage(QWidget* parent = nullptr);

    void fill(const LeavePolicy& policy);
    LeavePolicy values() const;

    QListWidget* periodList;
    QSpinBox* periodYear;
    QDoubleSpinBox* periodDays;
    QPushButton* addPeriod;
    QPushButton* removePeriod;
    QCheckBox* employedEnabled;
    QDateEdit* employedSince;
    QDateEdit* expiry;
    QCheckBox* carryKept;

private:
    QWidget* buildEntitlement();
    QWidget* buildEmployment();
    QWidget* buildCarryOver();
    void listPeriods();
    void addShownPeriod();
    void removeChosenPeriod();

    LeavePolicy shown;
};
