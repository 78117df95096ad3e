/*
 * Builds the year overview as a rich-text document: a heading, a grid of months and days, a legend
 * and lines of counts, written in that order through one cursor. print fills a fresh document and
 * leaves margins, layout and page numbers to PagedDocument::printNumbered, so build must not
 * depend on a page size. pdf runs the same print on a PDF writer set to pageLayout. Grid and
 * legend take texts and colours from the same YearSheet and YearColours functions, which keeps
 * them in step.
 */
#include "YearDocument.h"

#include "MonthSheet.h"
#include "PagedDocument.h"
#include "PdfPages.h"
#include "YearColours.h"
#include "YearSheet.h"

#include <QLocale>
#include <QPageLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {
// Column 0 holds the month's name, columns 1 to 31 the days and column 32 the overtime, so a day's
// number is also its column.
const int dayColumns = 31;

// Cells without lines between them, their colours tell the days apart. A border, even one that is
// not painted, costs the page a quarter of its time.
QTextTableFormat gridFormat(qreal padding)
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(padding);
    return format;
}

// An invalid colour, the default, leaves the cell without a background. Column 0 is aligned left
// and the others are centred, which in the legend concerns just its first sample.
void setCell(QTextTable* table, int row, int column, const QString& text, const QColor& shade = {}, bool italic = false)
{
    QTextTableCell cell = table->cellAt(row, column);
    if (shade.isValid()) {
        QTextCharFormat format = cell.format();
        format.setBackground(shade);
        cell.setFormat(format);
    }
    QTextBlockFormat centred;
    centred.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setBlockFormat(centred);
    QTextCharFormat format;
    format.setFontItalic(italic);
    cursor.insertText(text, format);
}
} // namespace

void YearDocument::build(QTextDocument& document, const YearSheet& sheet, const QString& name)
{
    document.clear();
    // Only the size changes; the family stays the one the document came with.
    QFont font = document.defaultFont();
    font.setPointSizeF(7);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);

    QTextCharFormat heading;
    heading.setFontPointSize(13);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(sheet.title(), heading);
    cursor.insertBlock();
    // The empty format stops the heading's bold 13 points, which insertBlock carries over to the
    // new block.
    cursor.insertText(tr("Name: %1").arg(name), QTextCharFormat());
    cursor.insertBlock();

    addMonths(cursor, sheet);
    // insertTable leaves the cursor in the first cell; without this move the legend would be
    // nested in the month grid.
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    addLegend(cursor);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    addCounts(cursor, sheet);
}

void YearDocument::addMonths(QTextCursor& cursor, const YearSheet& sheet)
{
    QTextTableFormat format = gridFormat(1);
    format.setHeaderRowCount(1);
    // Half a pixel around the cells: the width of the thin frame the page was laid out with.
    format.setMargin(0.5);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The widths add up to the full line: 9 for the name, 31 times 2.6 = 80.6 for the days and
    // 10.4 for the overtime make 100 percent. Changing one means adjusting another.
    QVector<QTextLength> widths{QTextLength(QTextLength::PercentageLength, 9)};
    for (int day = 0; day < dayColumns; ++day)
        widths << QTextLength(QTextLength::PercentageLength, 2.6);
    widths << QTextLength(QTextLength::PercentageLength, 10.4);
    format.setColumnWidthConstraints(widths);
    // 13 rows: the titles and the twelve months that YearSheet's constructor always fills in.
    QTextTable* table = cursor.insertTable(13, dayColumns + 2, format);
    setCell(table, 0, 0, tr("Monat"));
    for (int day = 1; day <= dayColumns; ++day)
        setCell(table, 0, day, QString::number(day));
    setCell(table, 0, dayColumns + 1, tr("Überstunden"));

    // Month names are German whatever the system's locale is.
    const QLocale german(QLocale::German);
    for (int month = 0; month < sheet.months().size(); ++month) {
        const YearSheet::Month& shown = sheet.months().at(month);
        setCell(table, month + 1, 0, german.standaloneMonthName(month + 1));
        // Placed by date, not by position in the list. In a month of 30 days column 31 stays empty
        // and unshaded.
        for (const YearSheet::Day& day : shown.days)
            setCell(table, month + 1, day.date.day(), YearSheet::cellText(day), YearColours::of(day.kind, day.planned),
                    day.planned);
        setCell(table, month + 1, dayColumns + 1, MonthSheet::signedText(shown.overtimeMinutes));
    }
}

void YearDocument::addLegend(QTextCursor& cursor)
{
    const QList<YearSheet::Kind> kinds = YearSheet::legendKinds();
    // Two columns for each kind, sample and name, and one more pair for the booked sample: ten
    // kinds give 22 columns.
    QTextTable* table = cursor.insertTable(1, int(kinds.size() + 1) * 2, gridFormat(2));
    int column = 0;
    for (YearSheet::Kind kind : kinds) {
        YearSheet::Day sample;
        sample.kind = kind;
        // Any positive value will do: it makes the sample of a worked day show a plus, where 0
        // would show an equals sign.
        sample.overtimeMinutes = 1;
        setCell(table, 0, column++, YearSheet::cellText(sample), YearColours::of(kind));
        setCell(table, 0, column++, YearSheet::kindName(kind));
    }
    // Leave stands for all the booked kinds here, shown as in the grid, paler and in italics.
    YearSheet::Day booked;
    booked.kind = YearSheet::Kind::Leave;
    booked.planned = true;
    setCell(table, 0, column++, YearSheet::cellText(booked), YearColours::of(booked.kind, true), true);
    setCell(table, 0, column, tr("geplant"));
}

void YearDocument::addCounts(QTextCursor& cursor, const YearSheet& sheet)
{
    const QStringList lines = sheet.countLines();
    for (int line = 0; line < lines.size(); ++line) {
        // Breaks go between the lines only, so no empty block follows the last one.
        if (line > 0)
            cursor.insertBlock();
        cursor.insertText(lines.at(line), QTextCharFormat());
    }
}

QPageLayout YearDocument::pageLayout()
{
    // Applied here by pdf alone; print takes the layout of the device it is given.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void YearDocument::print(const YearSheet& sheet, const QString& name, QPagedPaintDevice& device)
{
    QTextDocument document;
    build(document, sheet, name);
    PagedDocument::printNumbered(document, device);
}

QByteArray YearDocument::pdf(const YearSheet& sheet, const QString& name)
{
    return PdfPages::of(pageLayout(), sheet.title(), [&](QPagedPaintDevice& device) { print(sheet, name, device); });
}
