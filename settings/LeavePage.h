#pragma once

#include "LeavePolicy.h"

#include <QFrame>

#include <functional>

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

    // legalMinimum gives the days a year has without an entry of its own.
    void fill(const LeavePolicy& policy, std::function<double(int)> legalMinimum);
    // What the page shows, the days beside "Übernehmen" among them when they differ from the year's.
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
    double daysInForce(int year) const;
    void showDaysInForce();

    LeavePolicy shown;
    std::function<double(int)> legalMinimum;
    // The user changed the days; choosing another year leaves them.
    bool daysTyped = false;
};
