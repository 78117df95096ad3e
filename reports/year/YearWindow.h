#pragma once

#include "YearLog.h"
#include "YearView.h"

#include <memory>
#include <optional>

class Clock;
class CheckPanel;
class QLabel;
class QSpinBox;
class QTableWidget;

// "Jahresübersicht": the year as a wall planner, twelve rows of day cells coloured by what each day
// was, the month's overtime at the end of each row, the leave and sick counts below, and the page
// to print or save. It only reads the log. A click on a day asks for its month in the month view.
class YearWindow : public YearView {
    Q_OBJECT

public:
    explicit YearWindow(const Clock& clock, QWidget* parent = nullptr);
    ~YearWindow() override;

    bool open(const QString& logFileName, const QString& separator, const QString& hoursPerDay) override;
    void showYear(int year);

    const YearSheet* sheet() const { return shownSheet ? &*shownSheet : nullptr; }
    QTableWidget* dayTable() const { return table; }
    QLabel* countsLabel() const { return counts; }
    CheckPanel* checkPanel() const { return check; }

    // Day columns 0 to 30, then the month's overtime.
    static constexpr int sumColumn = 31;

public slots:
    void previousYear();
    void nextYear();
    void printYear();
    void savePdf();

private:
    void build();
    QWidget* buildChooser();
    QWidget* buildLegend();
    QWidget* buildButtons();
    void fillTable();
    void dayChosen(int row, int column);

    const Clock& clock;
    std::unique_ptr<YearLog> log;
    std::optional<YearSheet> shownSheet;

    QSpinBox* yearBox = nullptr;
    QTableWidget* table = nullptr;
    QLabel* counts = nullptr;
    CheckPanel* check = nullptr;
};
