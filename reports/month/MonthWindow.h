#pragma once

#include "MonthLog.h"
#include "MonthView.h"

#include <QDate>

#include <memory>
#include <optional>

class BalanceChart;
class CheckPanel;
class Clock;
class QComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// "Monatsübersicht": one month of the log at a glance, its totals and balance chart, and the
// timesheet to print or save. It only reads the log. Its contents are built when it is first opened,
// so that creating it costs the main window nothing at start.
class MonthWindow : public MonthView {
    Q_OBJECT

public:
    explicit MonthWindow(const Clock& clock, QWidget* parent = nullptr);
    ~MonthWindow() override;

    bool open(const QString& logFileName, const QString& separator, const QString& hoursPerDay) override;
    void showMonth(const QDate& month) override;

    QDate month() const { return shownMonth; }
    const MonthSheet* sheet() const { return shownSheet ? &*shownSheet : nullptr; }
    QTableWidget* dayTable() const { return table; }
    QLabel* totalsLabel(int line) const;
    BalanceChart* chart() const { return balanceChart; }
    CheckPanel* checkPanel() const { return check; }
    // Prints the shown sheet on a printer already set up; false, told in a message, when it writes
    // a file that no export may replace.
    bool print(QPrinter& printer);

public slots:
    void previousMonth();
    void nextMonth();
    void printSheet();
    void savePdf();
    void saveCsv();

private:
    void build();
    QWidget* buildChooser();
    QWidget* buildButtons();
    void fillTable();
    void fillTotals();
    // A day with a finding of the law check: a sign, and the findings under the pointer.
    void markFindings(QTableWidgetItem* dateItem, const QString& findings);
    void monthChosen();
    // Tells why fileName may not be written, if so.
    bool writeExport(const QString& fileName, const QByteArray& content);
    QString suggestedName(const QString& suffix) const;

    const Clock& clock;
    std::unique_ptr<MonthLog> log;
    QString separator;
    QDate shownMonth;
    std::optional<MonthSheet> shownSheet;

    QComboBox* monthBox = nullptr;
    QSpinBox* yearBox = nullptr;
    QTableWidget* table = nullptr;
    QList<QLabel*> totalValues;
    QLabel* calendarNote = nullptr;
    BalanceChart* balanceChart = nullptr;
    CheckPanel* check = nullptr;
};
