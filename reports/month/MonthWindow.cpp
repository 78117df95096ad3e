/*
 * Shows one month of a log and prints or exports it. open() reads the log and builds the widgets
 * the first time, then showMonth() computes the month's sheet and refills the table, the totals,
 * the findings and the chart from it. The arrows and the two choosers lead back into showMonth().
 * Printing and saving take the sheet already shown, so paper and files match the window even if
 * the log has changed since.
 */
#include "MonthWindow.h"

#include "BalanceChart.h"
#include "CheckPanel.h"
#include "Clock.h"
#include "ExportFile.h"
#include "FileDialog.h"
#include "FlexSettings.h"
#include "MonthCsv.h"
#include "PdfPages.h"
#include "SettingsStore.h"
#include "TimesheetDocument.h"
#include "TimesheetName.h"
#include "WindowPlace.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Backgrounds of a whole row, then the text colours of the overtime column.
const QColor dayOffShade(225, 225, 225);
const QColor missingShade(250, 215, 215);
const QColor debitText(200, 40, 40);
const QColor creditText(30, 130, 50);

// The view names the day's breaks above its notes; the timesheet keeps its rows as they are.
QString noteWithBreaks(const MonthSheet::Row& row)
{
    const QString notes = MonthSheet::noteText(row);
    if (row.breaks.isEmpty())
        return notes;
    return notes.isEmpty() ? row.breaks : row.breaks + QLatin1Char('\n') + notes;
}
} // namespace

// The clock is kept by reference and must outlive the window. No widget exists until open()
// succeeds.
MonthWindow::MonthWindow(const Clock& clock, QWidget* parent)
    : MonthView(parent)
    , clock(clock)
{
    setObjectName(QStringLiteral("month"));
    setWindowTitle(tr("Monatsübersicht"));
    WindowPlace::keep(this, QStringLiteral("month"));
}

MonthWindow::~MonthWindow() = default;

bool MonthWindow::open(const QString& logFileName, const QString& separator, const QString& hoursPerDay)
{
    // The settings are loaded anew at each opening, so changed targets or holidays take effect
    // without a new window.
    SettingsStore store;
    store.load();
    // No period is passed, so the log keeps its whole length and the choosers can reach any month
    // without reading the file again. The result goes to a local pointer first: if the reading
    // fails, the former log and its sheet stay as they were.
    std::unique_ptr<MonthLog> read = MonthLog::read(logFileName, separator, hoursPerDay, FlexSettings::fromStore(store),
                                                    clock.currentDateTime().timeZone());
    if (!read)
        return false;
    log = std::move(read);
    this->separator = separator;
    // The table stands for all the widgets: as long as it is null, nothing has been built. This
    // must come before showMonth(), which uses them without asking.
    if (!table)
        build();
    // Opening again returns to the month last shown; the first time it is the current one.
    showMonth(shownMonth.isValid() ? shownMonth : clock.currentDate());
    return true;
}

void MonthWindow::showMonth(const QDate& month)
{
    if (!log || !month.isValid())
        return;
    // Set to the first of the month, so that a step of one month lands on a first again and no day
    // number gets shortened on the way, as 31 March would be in February.
    shownMonth = QDate(month.year(), month.month(), 1);
    // The new sheet takes the old one's place, so references to the former rows must not be used
    // after this.
    shownSheet.emplace(log->sheet(shownMonth, clock.currentDate()));
    {
        // Both boxes report changes to monthChosen(), which reads the two together. Without the
        // blockers, going from December 2004 to January 2005 would set the month first and call
        // showMonth() for January 2004 in between.
        const QSignalBlocker monthBlocker(monthBox);
        const QSignalBlocker yearBlocker(yearBox);
        monthBox->setCurrentIndex(shownMonth.month() - 1);
        yearBox->setValue(shownMonth.year());
    }
    fillTable();
    fillTotals();
    check->setFindings(shownSheet->findings());
    calendarNote->setText(shownSheet->calendarNote());
    // Hidden when empty, so that the label takes no room in the layout.
    calendarNote->setVisible(!calendarNote->text().isEmpty());
    const BalanceSeries series(log->book(), shownMonth, clock.currentDate());
    balanceChart->setSeries(series.days(), series.months());
}

void MonthWindow::previousMonth()
{
    // Before the first opening shownMonth is invalid and stays so here; showMonth() then returns
    // without doing anything.
    showMonth(shownMonth.addMonths(-1));
}

void MonthWindow::nextMonth()
{
    showMonth(shownMonth.addMonths(1));
}

void MonthWindow::monthChosen()
{
    // The box counts from 0, the calendar from 1: index 9 is October.
    showMonth(QDate(yearBox->value(), monthBox->currentIndex() + 1, 1));
}

// Runs once, from open(). The widgets are children of the window, which deletes them.
void MonthWindow::build()
{
    resize(1000, 680);
    // Built in the order Tab visits them: the chooser, the days, the chart, the buttons.
    QWidget* chooser = buildChooser();
    // The seven columns must agree with the labels below and with the texts in fillTable(), which
    // also treats columns 0, 5 and the last one specially.
    table = new QTableWidget(0, 7, this);
    table->setObjectName(QStringLiteral("days"));
    table->setAccessibleName(tr("Tage des Monats"));
    // Tab leaves the table for the chart and the buttons; the arrow keys move between the cells.
    table->setTabKeyNavigation(false);
    table->setHorizontalHeaderLabels(
        {tr("Datum"), tr("Kommt"), tr("Geht"), tr("Anwesend"), tr("Soll"), tr("Überstunden"), tr("Bemerkung")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    balanceChart = new BalanceChart(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(table);
    splitter->addWidget(balanceChart);
    // Room gained by the window is shared three to two between the table and the chart.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto* totals = new QWidget(this);
    auto* totalsLayout = new QGridLayout(totals);
    totalsLayout->setContentsMargins(0, 0, 0, 0);
    // The order must match the values in fillTotals(), which are assigned by position.
    const QStringList captions = {tr("Arbeitstage:"),
                                  tr("Anwesenheit:"),
                                  tr("Soll:"),
                                  tr("Überstunden im Monat:"),
                                  tr("Übertrag aus dem Vormonat:"),
                                  tr("Übertrag in den Folgemonat:")};
    for (int line = 0; line < captions.size(); ++line) {
        auto* value = new QLabel(totals);
        value->setObjectName(QStringLiteral("total%1").arg(line));
        totalsLayout->addWidget(new QLabel(captions.at(line), totals), line % 2, (line / 2) * 2);
        totalsLayout->addWidget(value, line % 2, (line / 2) * 2 + 1);
        totalValues << value;
    }

    // A month the holiday calendar does not know says so instead of showing its holidays as workdays.
    calendarNote = new QLabel(this);
    calendarNote->setObjectName(QStringLiteral("calendarNote"));
    calendarNote->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser);
    layout->addWidget(calendarNote);
    layout->addWidget(splitter, 1);
    layout->addWidget(totals);
    check = new CheckPanel(this);
    connect(check, &CheckPanel::dayChosen, this, [this](const QDate& date) {
        // The sheet has a row for each day from the first on, so the 14th is row 13. Row and day
        // would part if the table were ever sorted or filtered.
        table->setCurrentCell(date.day() - 1, 0);
        table->setFocus();
    });
    layout->addWidget(check);
    layout->addWidget(buildButtons());
}

QWidget* MonthWindow::buildChooser()
{
    auto* chooser = new QWidget(this);
    auto* previous = new QToolButton(chooser);
    previous->setObjectName(QStringLiteral("previousMonth"));
    previous->setArrowType(Qt::LeftArrow);
    previous->setToolTip(tr("Voriger Monat"));
    previous->setAccessibleName(previous->toolTip());
    monthBox = new QComboBox(chooser);
    monthBox->setObjectName(QStringLiteral("monthBox"));
    const QLocale german(QLocale::German);
    // Added from January to December, so that the index is the month less one, as showMonth() and
    // monthChosen() assume.
    for (int month = 1; month <= 12; ++month)
        monthBox->addItem(german.standaloneMonthName(month));
    yearBox = new QSpinBox(chooser);
    yearBox->setObjectName(QStringLiteral("yearBox"));
    yearBox->setRange(1900, 9999);
    yearBox->setAccessibleName(tr("Jahr"));
    monthBox->setAccessibleName(tr("Monat"));
    auto* next = new QToolButton(chooser);
    next->setObjectName(QStringLiteral("nextMonth"));
    next->setArrowType(Qt::RightArrow);
    next->setToolTip(tr("Nächster Monat"));
    next->setAccessibleName(next->toolTip());

    connect(previous, &QToolButton::clicked, this, &MonthWindow::previousMonth);
    connect(next, &QToolButton::clicked, this, &MonthWindow::nextMonth);
    // Connected after the boxes are filled: the first item and the year range change their values,
    // and monthChosen() would then run while the table and other widgets do not exist yet.
    connect(monthBox, &QComboBox::currentIndexChanged, this, &MonthWindow::monthChosen);
    connect(yearBox, &QSpinBox::valueChanged, this, &MonthWindow::monthChosen);

    auto* layout = new QHBoxLayout(chooser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(previous);
    layout->addWidget(monthBox);
    layout->addWidget(yearBox);
    layout->addWidget(next);
    layout->addStretch();
    return chooser;
}

QWidget* MonthWindow::buildButtons()
{
    auto* buttons = new QWidget(this);
    auto* print = new QPushButton(tr("&Drucken..."), buttons);
    auto* pdf = new QPushButton(tr("Als &PDF speichern..."), buttons);
    auto* csv = new QPushButton(tr("Als &CSV speichern..."), buttons);
    auto* close = new QPushButton(tr("&Schließen"), buttons);
    print->setObjectName(QStringLiteral("print"));
    pdf->setObjectName(QStringLiteral("pdf"));
    csv->setObjectName(QStringLiteral("csv"));
    close->setObjectName(QStringLiteral("close"));
    // Return in the table must not press a button of the window (it opened the print dialog).
    for (QPushButton* button : {print, pdf, csv, close})
        button->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &MonthWindow::printSheet);
    connect(pdf, &QPushButton::clicked, this, &MonthWindow::savePdf);
    connect(csv, &QPushButton::clicked, this, &MonthWindow::saveCsv);
    // The window is hidden and not destroyed, so its widgets and the shown month remain for the
    // next opening.
    connect(close, &QPushButton::clicked, this, &MonthWindow::hide);

    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(print);
    layout->addWidget(pdf);
    layout->addWidget(csv);
    layout->addStretch();
    layout->addWidget(close);
    return buttons;
}

void MonthWindow::fillTable()
{
    const QList<MonthSheet::Row>& rows = shownSheet->rows();
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const MonthSheet::Row& row = rows.at(r);
        // In the order of the header labels. Presence stays blank on a day not worked, and
        // overtime on a day without records, so that "+0:00" means a day that was recorded and
        // came out even.
        const QStringList texts = {MonthSheet::dateText(row.date),
                                   MonthSheet::comeText(row),
                                   MonthSheet::goText(row),
                                   row.worked ? MonthSheet::durationText(row.presentMinutes) : QString(),
                                   MonthSheet::durationText(row.targetMinutes),
                                   row.entries.isEmpty() ? QString() : MonthSheet::signedText(row.overtimeMinutes),
                                   noteWithBreaks(row)};
        // A weekend or holiday keeps its shade whatever else holds for the day. An invalid colour
        // stands for the table's normal background.
        const QColor shade = row.kind != MonthSheet::Kind::Workday ? dayOffShade
                             : row.missing                         ? missingShade
                                                                   : QColor();
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            if (shade.isValid())
                item->setBackground(shade);
            // Zero takes the credit colour, matching its plus sign.
            if (column == 5 && !row.entries.isEmpty())
                item->setForeground(row.overtimeMinutes < 0 ? debitText : creditText);
            // On a small screen the last column is narrow; its whole text is a pointer away.
            if (column == texts.size() - 1)
                item->setToolTip(texts.at(column));
            if (column == 0)
                markFindings(item, shownSheet->findingsOf(row.date));
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // refilling leaves nothing behind.
            table->setItem(r, column, item);
        }
    }
    // Columns first, because the height of wrapped text depends on the width of its column.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void MonthWindow::markFindings(QTableWidgetItem* dateItem, const QString& findings)
{
    if (findings.isEmpty())
        return;
    dateItem->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    dateItem->setToolTip(findings);
    // The tooltip needs a pointer; this role gives the same text to screen readers.
    dateItem->setData(Qt::AccessibleDescriptionRole, findings);
}

void MonthWindow::fillTotals()
{
    const MonthSheet::Totals& totals = shownSheet->totals();
    // In the order of the captions in build(). The labels are read with at(), so there must be no
    // more values than captions.
    const QStringList values = {QString::number(totals.daysWorked),
                                MonthSheet::durationText(totals.presentMinutes),
                                MonthSheet::durationText(totals.targetMinutes),
                                MonthSheet::signedText(totals.overtimeMinutes),
                                MonthSheet::signedText(totals.broughtForward),
                                MonthSheet::signedText(totals.carriedForward)};
    for (int line = 0; line < values.size(); ++line)
        totalValues.at(line)->setText(values.at(line));
}

QLabel* MonthWindow::totalsLabel(int line) const
{
    // Null for a line out of range, and for any line before the window is built.
    return totalValues.value(line);
}

void MonthWindow::printSheet()
{
    if (!shownSheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that A4 is its starting choice and what the user picks there
    // still wins.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Stundenzettel %1").arg(shownSheet->title()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

bool MonthWindow::print(QPrinter& printer)
{
    if (!shownSheet)
        return false;
    // "Print to file" writes a file like an export does: rendered first, then put in its place.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Asked before anything is rendered, so that a refused target, such as the log itself,
        // costs no work.
        if (ExportFile::refused(this, log->path(), printer.outputFileName()))
            return false;
        const QString name = TimesheetName::load();
        // The pages are rendered into memory with the layout chosen for the printer, and the file
        // is written from the finished bytes.
        const QByteArray pdf = PdfPages::of(printer.pageLayout(), printer.docName(), [&](QPagedPaintDevice& device) {
            TimesheetDocument::print(*shownSheet, name, device);
        });
        return ExportFile::write(this, log->path(), printer.outputFileName(), pdf);
    }
    TimesheetDocument::print(*shownSheet, TimesheetName::load(), printer);
    return true;
}

void MonthWindow::savePdf()
{
    if (!shownSheet)
        return;
    const QString fileName = FileDialog::getSaveFileName(
        this, tr("Als PDF speichern"), suggestedName(QStringLiteral("pdf")), tr("PDF-Dateien (*.pdf)"));
    // An empty name means that the dialog was cancelled. The PDF comes from the shown sheet, not
    // from a new reading.
    if (!fileName.isEmpty())
        writeExport(fileName, TimesheetDocument::pdf(*shownSheet, TimesheetName::load()));
}

void MonthWindow::saveCsv()
{
    if (!shownSheet)
        return;
    const QString fileName = FileDialog::getSaveFileName(
        this, tr("Als CSV speichern"), suggestedName(QStringLiteral("csv")), tr("CSV-Dateien (*.csv)"));
    if (!fileName.isEmpty())
        writeExport(fileName, MonthCsv::encode(*shownSheet, separator));
}

bool MonthWindow::writeExport(const QString& fileName, const QByteArray& content)
{
    // The log's path goes along so that the export can be refused if it would replace the log. The
    // callers have checked shownSheet, which is set only after a log was read.
    return ExportFile::write(this, log->path(), fileName, content);
}

QString MonthWindow::suggestedName(const QString& suffix) const
{
    // Year before month, so that the files sort by date: "Stundenzettel-2004-10.pdf".
    return tr("Stundenzettel-%1.%2").arg(shownMonth.toString(QStringLiteral("yyyy-MM")), suffix);
}
