/*
 * Shows one year of a time log as a table of months by days, with a legend, counts and check
 * findings, and prints it or saves it as PDF. open() reads the log and builds the widgets on its
 * first success; showYear() then makes the sheet for a year and refreshes table, counts and
 * findings from it. The arrows and the year box also lead to showYear(). Choosing a day or a
 * finding only emits monthChosen. Printing and saving use the sheet on display, so both do nothing
 * until a year has been shown.
 */
#include "YearWindow.h"

#include "CheckPanel.h"
#include "Clock.h"
#include "ExportFile.h"
#include "FileDialog.h"
#include "MonthSheet.h"
#include "PdfPages.h"
#include "PublicHolidays.h"
#include "SettingsStore.h"
#include "TimesheetName.h"
#include "WindowPlace.h"
#include "YearColours.h"
#include "YearDocument.h"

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
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Twelve rows of 31 days and the month's sum fit a screen 1024 pixels wide.
const int cellWidth = 28;
const int cellHeight = 22;
const int sumWidth = 72;
} // namespace

// Creates no widgets yet: table, yearBox, counts and check stay null until open() has succeeded
// once. The clock is held by reference and must outlive the window.
YearWindow::YearWindow(const Clock& clock, QWidget* parent)
    : YearView(parent)
    , clock(clock)
{
    setObjectName(QStringLiteral("year"));
    setWindowTitle(tr("Jahresübersicht"));
    WindowPlace::keep(this, QStringLiteral("year"));
}

YearWindow::~YearWindow() = default;

bool YearWindow::open(const QString& logFileName, const QString& separator, const QString& hoursPerDay)
{
    // The settings are loaded afresh on every call, so a window opened again works with the values
    // stored by then.
    SettingsStore store;
    store.load();
    std::unique_ptr<YearLog> read =
        YearLog::read(logFileName, separator, hoursPerDay, store, clock.currentDateTime().timeZone());
    if (!read)
        return false;
    // Only a successful read replaces the log; a failed one returned above and left the old log
    // and its sheet on display. From here on log is never null again, and since showYear() creates
    // a sheet only with a log, a filled shownSheet implies a log. printYear() and savePdf() rely
    // on that.
    log = std::move(read);
    if (!table)
        build();
    // Opening again keeps the year on display but computes it from the new log; only the first
    // time does the clock choose the year.
    showYear(shownSheet ? shownSheet->year() : clock.currentDate().year());
    return true;
}

void YearWindow::showYear(int year)
{
    // The log is tested first because yearBox is null until open() has built the window. A year
    // outside the box's range leaves the display as it is, which also stops the arrows at both
    // ends.
    if (!log || year < yearBox->minimum() || year > yearBox->maximum())
        return;
    shownSheet.emplace(log->sheet(year, clock.currentDate()));
    {
        // When the year comes from an arrow or from open(), setValue() would emit valueChanged and
        // run this method a second time for the same year.
        const QSignalBlocker blocker(yearBox);
        yearBox->setValue(year);
    }
    fillTable();
    counts->setText(shownSheet->countLines().join(QLatin1Char('\n')));
    check->setFindings(shownSheet->findings());
}

void YearWindow::previousYear()
{
    if (shownSheet)
        showYear(shownSheet->year() - 1);
}

void YearWindow::nextYear()
{
    if (shownSheet)
        showYear(shownSheet->year() + 1);
}

void YearWindow::build()
{
    // Built in the order Tab visits them: the chooser, the days, the buttons.
    QWidget* chooser = buildChooser();
    // One row per month and 32 columns: 0 to 30 for the days, 31 for the sum.
    table = new QTableWidget(12, sumColumn + 1, this);
    table->setObjectName(QStringLiteral("days"));
    table->setAccessibleName(tr("Tage des Jahres"));
    // Tab leaves the table for the next control instead of stepping through its 12 * 32 = 384
    // cells; the arrow keys still move between days.
    table->setTabKeyNavigation(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList columns;
    for (int day = 1; day <= 31; ++day)
        columns << QString::number(day);
    columns << tr("Summe");
    table->setHorizontalHeaderLabels(columns);
    table->horizontalHeaderItem(sumColumn)->setToolTip(tr("Überstunden im Monat"));
    const QLocale german(QLocale::German);
    for (int month = 1; month <= 12; ++month) {
        // The narrow row header shows the short month name, while a screen reader gets the full
        // one.
        auto* header = new QTableWidgetItem(german.standaloneMonthName(month, QLocale::ShortFormat));
        header->setData(Qt::AccessibleTextRole, german.standaloneMonthName(month));
        table->setVerticalHeaderItem(month - 1, header);
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultSectionSize(cellWidth);
    table->horizontalHeader()->setMinimumSectionSize(cellWidth);
    // Must follow setDefaultSectionSize(), which resizes every visible column and would bring the
    // sum back to the width of a day.
    table->horizontalHeader()->resizeSection(sumColumn, sumWidth);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(cellHeight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setTextElideMode(Qt::ElideNone);
    // Both scroll bars are off, so the table has to be exactly as large as its content. The
    // columns take 31 * 28 + 72 = 940 pixels, which leaves 84 of 1024 for the row header, the
    // frame and the window's margins; the rows take 12 * 22 = 264 below the column header. A
    // change to the cell constants carries through here.
    table->setFixedSize(table->verticalHeader()->sizeHint().width() + sumColumn * cellWidth + sumWidth +
                            2 * table->frameWidth(),
                        table->horizontalHeader()->sizeHint().height() + 12 * cellHeight + 2 * table->frameWidth());
    connect(table, &QTableWidget::cellClicked, this, &YearWindow::dayChosen);
    // Activation brings the keyboard, such as Return on the current cell, to the same slot as a
    // click.
    connect(table, &QTableWidget::cellActivated, this, &YearWindow::dayChosen);

    counts = new QLabel(this);
    counts->setObjectName(QStringLiteral("counts"));
    counts->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser);
    layout->addWidget(table);
    layout->addWidget(buildLegend());
    layout->addWidget(counts);
    check = new CheckPanel(this);
    // A day chosen in the panel is passed on directly as monthChosen, without the row and column
    // conversion of dayChosen().
    connect(check, &CheckPanel::dayChosen, this, &YearWindow::monthChosen);
    layout->addWidget(check);
    layout->addStretch();
    layout->addWidget(buildButtons());
}

QWidget* YearWindow::buildChooser()
{
    auto* chooser = new QWidget(this);
    auto* previous = new QToolButton(chooser);
    previous->setObjectName(QStringLiteral("previousYear"));
    previous->setArrowType(Qt::LeftArrow);
    previous->setToolTip(tr("Voriges Jahr"));
    previous->setAccessibleName(previous->toolTip());
    yearBox = new QSpinBox(chooser);
    yearBox->setObjectName(QStringLiteral("yearBox"));
    // Only the years whose holidays are known: a year view without them would be wrong.
    yearBox->setRange(PublicHolidays::firstYear, PublicHolidays::lastYear);
    yearBox->setAccessibleName(tr("Jahr"));
    auto* next = new QToolButton(chooser);
    next->setObjectName(QStringLiteral("nextYear"));
    next->setArrowType(Qt::RightArrow);
    next->setToolTip(tr("Nächstes Jahr"));
    next->setAccessibleName(next->toolTip());

    connect(previous, &QToolButton::clicked, this, &YearWindow::previousYear);
    connect(next, &QToolButton::clicked, this, &YearWindow::nextYear);
    // Connected after setRange(), which can move the value from its initial 0 into the range. By
    // then open() has set the log, so showYear() would run on while table, counts and check are
    // still null.
    connect(yearBox, &QSpinBox::valueChanged, this, &YearWindow::showYear);

    auto* layout = new QHBoxLayout(chooser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(previous);
    layout->addWidget(yearBox);
    layout->addWidget(next);
    layout->addStretch();
    return chooser;
}

QWidget* YearWindow::buildLegend()
{
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("legend"));
    auto* layout = new QGridLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    QList<YearSheet::Day> samples;
    for (YearSheet::Kind kind : YearSheet::legendKinds()) {
        YearSheet::Day day;
        day.kind = kind;
        // A worked day's cell shows the sign of its overtime, so the sample needs an amount other
        // than zero.
        day.overtimeMinutes = 1;
        samples << day;
    }
    // Booked leave is no Kind of its own but a flag on the day, so legendKinds() cannot supply it
    // and its sample is added by hand.
    YearSheet::Day booked;
    booked.kind = YearSheet::Kind::Leave;
    booked.planned = true;
    samples << booked;
    // The kinds, then a day with a finding of the law check.
    const int perRow = (int(samples.size()) + 2) / 2;
    // Each entry takes two grid columns, swatch and name, in two rows. perRow is half the number
    // of entries, rounded up: 10 samples and the finding make 11 entries, so perRow is (10 + 2) /
    // 2 = 6, and entry 7 lands in row 1, columns 2 and 3.
    const auto addSwatch = [&](int i, const QString& text, const QColor& back, const QColor& front,
                               const QString& name) {
        auto* swatch = new QLabel(text, legend);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(cellWidth, cellHeight - 4);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::WindowText, front);
        swatch->setPalette(palette);
        layout->addWidget(swatch, i / perRow, (i % perRow) * 2);
        layout->addWidget(new QLabel(name, legend), i / perRow, (i % perRow) * 2 + 1);
    };
    for (int i = 0; i < samples.size(); ++i) {
        const YearSheet::Day& day = samples.at(i);
        addSwatch(i, YearSheet::cellText(day), YearColours::of(day.kind, day.planned), Qt::black,
                  day.planned ? tr("geplant") : YearSheet::kindName(day.kind));
    }
    // White on the finding's colour, as fillTable() paints such a day. Its index follows the last
    // sample, the place perRow has counted in.
    addSwatch(int(samples.size()), QStringLiteral("+"), YearColours::finding(), Qt::white, tr("Fund der Prüfung"));
    // The first column after the last pair takes up the spare width, so that swatches and names
    // stay together on the left.
    layout->setColumnStretch(perRow * 2, 1);
    return legend;
}

QWidget* YearWindow::buildButtons()
{
    auto* buttons = new QWidget(this);
    auto* print = new QPushButton(tr("&Drucken..."), buttons);
    auto* pdf = new QPushButton(tr("Als &PDF speichern..."), buttons);
    auto* close = new QPushButton(tr("&Schließen"), buttons);
    print->setObjectName(QStringLiteral("print"));
    pdf->setObjectName(QStringLiteral("pdf"));
    close->setObjectName(QStringLiteral("close"));
    // Return on a day opens its month; it must not press a button of the dialog as well.
    for (QPushButton* button : {print, pdf, close})
        button->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &YearWindow::printYear);
    connect(pdf, &QPushButton::clicked, this, &YearWindow::savePdf);
    // The window is only hidden: widgets, log and sheet stay, and the next open() reuses them.
    connect(close, &QPushButton::clicked, this, &YearWindow::hide);

    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(print);
    layout->addWidget(pdf);
    layout->addStretch();
    layout->addWidget(close);
    return buttons;
}

// Needs a filled shownSheet with twelve months, since every row reads its month by index.
void YearWindow::fillTable()
{
    // Deletes the old items but keeps the headers. Every cell then gets a new item, which the
    // table owns from setItem() on.
    table->clearContents();
    const QColor noDay = palette().color(QPalette::Window);
    const QDate today = clock.currentDate();
    for (int row = 0; row < 12; ++row) {
        const YearSheet::Month& month = shownSheet->months().at(row);
        // Columns past the month's end get a blank item in the window's colour that can be neither
        // selected nor activated. February with 28 days fills columns 28, 29 and 30 this way.
        for (int column = int(month.days.size()); column < sumColumn; ++column) {
            auto* item = new QTableWidgetItem();
            item->setFlags(Qt::NoItemFlags);
            item->setBackground(noDay);
            table->setItem(row, column, item);
        }
        for (const YearSheet::Day& day : month.days) {
            auto* item = new QTableWidgetItem(YearSheet::cellText(day));
            item->setTextAlignment(Qt::AlignCenter);
            // A finding takes precedence over the day's kind: its colour replaces the kind's, and
            // the text turns white to stay readable.
            const QString findings = shownSheet->findingsOf(day.date);
            item->setBackground(findings.isEmpty() ? YearColours::of(day.kind, day.planned) : YearColours::finding());
            item->setForeground(findings.isEmpty() ? QColor(Qt::black) : QColor(Qt::white));
            // Booked days in italics; today stands out in bold.
            QFont font = item->font();
            font.setItalic(day.planned);
            font.setBold(day.date == today);
            item->setFont(font);
            // The finding's text is appended for the tooltip and the screen reader, because the
            // colour alone doesn't say what was found.
            const QString description =
                YearSheet::description(day) + (findings.isEmpty() ? QString() : QLatin1Char('\n') + findings);
            item->setToolTip(description);
            item->setData(Qt::AccessibleTextRole, description);
            // Row and column hold the date for dayChosen(): 14 October sits in row 9, column 13.
            table->setItem(row, day.date.day() - 1, item);
        }
        auto* sum = new QTableWidgetItem(MonthSheet::signedText(month.overtimeMinutes));
        sum->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sum->setData(Qt::AccessibleTextRole, tr("Überstunden im %1: %2")
                                                 .arg(QLocale(QLocale::German).standaloneMonthName(row + 1),
                                                      MonthSheet::signedText(month.overtimeMinutes)));
        table->setItem(row, sumColumn, sum);
    }
}

void YearWindow::dayChosen(int row, int column)
{
    // The sum column stands for no day. Cells past a month's end are caught by isValid() below:
    // row 1, column 29 would be 30 February.
    if (!shownSheet || column >= sumColumn)
        return;
    const QDate date(shownSheet->year(), row + 1, column + 1);
    if (date.isValid())
        emit monthChosen(date);
}

void YearWindow::printYear()
{
    if (!shownSheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts with the sheet's own layout and the user can
    // still change it there.
    printer.setPageLayout(YearDocument::pageLayout());
    printer.setDocName(shownSheet->title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // "Print to file" writes a file like an export does: rendered first, then put in its place.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (ExportFile::refused(this, log->monthLog().path(), printer.outputFileName()))
            return;
        const QString name = TimesheetName::load();
        // Takes the layout from the printer, not from YearDocument, so that choices made in the
        // dialog reach the file.
        const QByteArray pdf = PdfPages::of(printer.pageLayout(), printer.docName(), [&](QPagedPaintDevice& device) {
            YearDocument::print(*shownSheet, name, device);
        });
        ExportFile::write(this, log->monthLog().path(), printer.outputFileName(), pdf);
        return;
    }
    YearDocument::print(*shownSheet, TimesheetName::load(), printer);
}

void YearWindow::savePdf()
{
    if (!shownSheet)
        return;
    // The suggested name carries the year on display, such as Jahresuebersicht-2026.pdf. An empty
    // result means the dialog was cancelled, and nothing is written.
    const QString fileName =
        FileDialog::getSaveFileName(this, tr("Als PDF speichern"),
                                    tr("Jahresuebersicht-%1.pdf").arg(shownSheet->year()), tr("PDF-Dateien (*.pdf)"));
    if (!fileName.isEmpty())
        ExportFile::write(this, log->monthLog().path(), fileName,
                          YearDocument::pdf(*shownSheet, TimesheetName::load()));
}
