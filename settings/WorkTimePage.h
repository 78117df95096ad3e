#pragma once

#include "FlexSettings.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The settings page "Arbeitszeit": the weekly plan, the opening balance of the flexitime account
// with the day it applies from, and the Bundesland whose public holidays have no target.
class WorkTimePage : public QFrame {
    Q_OBJECT

public:
    explicit WorkTimePage(QWidget* parent = nullptr);

    void fill(const FlexSettings& settings);
    FlexSettings values() const;

    QCheckBox* planEnabled;
    std::array<QLineEdit*, 7> planHours;
    QLineEdit* openingBalance;
    QCheckBox* openingDateEnabled;
    QDateEdit* openingDate;
    QComboBox* land;
    QCheckBox* localCorpusChristi;
    QCheckBox* bavarianAssumption;
    QCheckBox* augsburgPeaceFestival;

private:
    void buildPlan();
    void buildBalance();
    void buildHolidays();
    void showHolidayOptions();
};
