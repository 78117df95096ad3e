#pragma once

#include "FlexSettings.h"

#include <QFrame>

#include <array>

class QGridLayout;

class ProtectionChooser;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;
class QTimeEdit;

// The settings page "Arbeitszeit": the weekly plan with the periods in which it held, the working
// day's change time and legal breaks, the opening balance of the flexitime account with the day it
// applies from, the Bundesland whose public holidays have no target, and the protective law that holds.
class WorkTimePage : public QFrame {
    Q_OBJECT

public:
    explicit WorkTimePage(QWidget* parent = nullptr);

    void fill(const FlexSettings& settings);
    FlexSettings values() const;

    QComboBox* planPeriod;
    QDateEdit* periodStart;
    QToolButton* addPeriod;
    QToolButton* removePeriod;
    QCheckBox* planEnabled;
    std::array<QLineEdit*, 7> planHours;
    QLineEdit* openingBalance;
    QCheckBox* openingDateEnabled;
    QDateEdit* openingDate;
    QComboBox* land;
    QCheckBox* localCorpusChristi;
    QCheckBox* bavarianAssumption;
    QCheckBox* augsburgPeaceFestival;
    QTimeEdit* dayChange;
    QCheckBox* legalBreaks;
    ProtectionChooser* protection;

signals:
    void legalBreaksToggled(bool on);

private:
    void buildPlan();
    void buildPeriods(QWidget* box, QGridLayout* grid);
    void buildDay(QWidget* box, QGridLayout* grid);
    void listPeriods(int current);
    void showPeriod(int index);
    WeeklyPlan shownPlan() const;
    void keepShownPlan();
    void addShownPeriod();
    void removeShownPeriod();
    void buildBalance();
    void buildHolidays();
    void showHolidayOptions();

    PlanPeriods periods;
    int shownPeriod = 0;
};
