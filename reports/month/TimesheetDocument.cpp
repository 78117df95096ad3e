/*
 * Builds the month's timesheet as a rich-text document and sends it to a paged device or into PDF
 * bytes. One text cursor runs through build, which moves it back to the end after a table, so the
 * order of the calls is the order on the page. print makes a fresh document, lays it out for the
 * device, moves the totals if a page break parts them from the signatures, and then prints. pdf
 * hands the same print a PDF writer, so both outputs share one path.
 */
#include "TimesheetDocument.h"

#include "CheckSection.h"
#include "MonthSheet.h"
#include "PagedDocument.h"
#include "PdfPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {
const QColor dayOffShade(225, 225, 225);
// The same RGB value that YearColours gives a missing day, but a constant of its own: changing one
// leaves the other as it was.
const QColor missingShade(250, 215, 215);

// Rows without lines between them. A border, even one that is not painted, costs the layout; half a
// pixel of margin keeps the cells where the thin frame the page was laid out with put them.
QTextTableFormat tableFormat()
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(2);
    format.setMargin(0.5);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Qt repeats the header rows on every page the table runs on to, so the column titles stay
    // visible after a page break.
    format.setHeaderRowCount(1);
    return format;
}

// Without a format the text gets a plain one, so that nothing set at the cursor before carries
// over. The row and column must lie inside the table.
void setCell(QTextTable* table, int row, int column, const QString& text, const QTextCharFormat& format = {})
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.insertText(text, format);
}

void shadeRow(QTextTable* table, int row, const QColor& colour)
{
    for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        // Starts from the cell's present format, so that setting the background keeps its other
        // properties.
        QTextCharFormat format = cell.format();
        format.setBackground(colour);
        cell.setFormat(format);
    }
}
} // namespace

void TimesheetDocument::build(QTextDocument& document, const MonthSheet& sheet, const QString& name)
{
    document.clear();
    // Not the program's font, which the window sets and the command line does not: one look for both.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);

    QTextCharFormat heading;
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    cursor.insertText(tr("Stundenzettel %1").arg(sheet.title()), heading);
    cursor.insertBlock();
    // The empty format is needed: insertBlock carries the character format on, and the name would
    // otherwise appear in the heading's bold 14 points. The calendar note below relies on this
    // reset too, as it is inserted without a format.
    cursor.insertText(tr("Name: %1").arg(name), QTextCharFormat());
    cursor.insertBlock();
    if (!sheet.calendarNote().isEmpty()) {
        cursor.insertText(sheet.calendarNote());
        cursor.insertBlock();
    }

    addDays(cursor, sheet);
    // insertTable leaves the cursor in the new table's first cell. Without the move to the end,
    // what follows would be written into that cell. The same holds after the totals and the
    // signatures.
    cursor.movePosition(QTextCursor::End);
    CheckSection::add(cursor, sheet.findings());
    cursor.insertBlock();
    addTotals(cursor, sheet);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    addSignatures(cursor);
    if (sheet.hasJournal()) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        addChanges(cursor, sheet);
    }
}

void TimesheetDocument::addDays(QTextCursor& cursor, const MonthSheet& sheet)
{
    const QStringList headers = {tr("Datum"), tr("Kommt"),       tr("Geht"),     tr("Anwesend"),
                                 tr("Soll"),  tr("Überstunden"), tr("Bemerkung")};
    // One row more than the sheet has, for the titles in row 0; a month of 30 rows makes a table
    // of 31, and its days start at table row 1.
    QTextTable* table = cursor.insertTable(int(sheet.rows().size()) + 1, int(headers.size()), tableFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int column = 0; column < headers.size(); ++column)
        setCell(table, 0, column, headers.at(column), bold);

    int tableRow = 1;
    for (const MonthSheet::Row& row : sheet.rows()) {
        setCell(table, tableRow, 0, MonthSheet::dateText(row.date));
        setCell(table, tableRow, 1, MonthSheet::comeText(row));
        setCell(table, tableRow, 2, MonthSheet::goText(row));
        // A day without work leaves the attendance cell empty instead of showing a zero duration.
        // Overtime depends on entries instead, so a day with only an absence recorded still shows
        // its figure.
        if (row.worked)
            setCell(table, tableRow, 3, MonthSheet::durationText(row.presentMinutes));
        setCell(table, tableRow, 4, MonthSheet::durationText(row.targetMinutes));
        if (!row.entries.isEmpty())
            setCell(table, tableRow, 5, MonthSheet::signedText(row.overtimeMinutes));
        setCell(table, tableRow, 6, MonthSheet::noteText(row));
        // The day's kind is asked first: a day that is no workday gets the grey shade even when it
        // is also marked as missing.
        if (row.kind != MonthSheet::Kind::Workday)
            shadeRow(table, tableRow, dayOffShade);
        else if (row.missing)
            shadeRow(table, tableRow, missingShade);
        ++tableRow;
    }
}

void TimesheetDocument::addTotals(QTextCursor& cursor, const MonthSheet& sheet)
{
    const MonthSheet::Totals& totals = sheet.totals();
    const QList<QPair<QString, QString>> lines = {
        {tr("Arbeitstage"), QString::number(totals.daysWorked)},
        {tr("Anwesenheit"), MonthSheet::durationText(totals.presentMinutes)},
        {tr("Soll"), MonthSheet::durationText(totals.targetMinutes)},
        {tr("Überstunden im Monat"), MonthSheet::signedText(totals.overtimeMinutes)},
        {tr("Übertrag aus dem Vormonat"), MonthSheet::signedText(totals.broughtForward)},
        {tr("Übertrag in den Folgemonat"), MonthSheet::signedText(totals.carriedForward)},
    };
    QTextTableFormat format = tableFormat();
    // All the lines are data here. With the header count of 1 from tableFormat, the first line
    // would be repeated as a title if the table broke across pages.
    format.setHeaderRowCount(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 50));
    QTextTable* table = cursor.insertTable(int(lines.size()), 2, format);
    for (int row = 0; row < lines.size(); ++row) {
        setCell(table, row, 0, lines.at(row).first);
        setCell(table, row, 1, lines.at(row).second);
    }
}

void TimesheetDocument::addSignatures(QTextCursor& cursor)
{
    // Starts from a format of its own, not from tableFormat: the cells have more padding, and the
    // top margin leaves room to sign above the lines.
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(4);
    format.setTopMargin(30);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(2, 2, format);
    const QString line(40, QLatin1Char('_'));
    setCell(table, 0, 0, line);
    setCell(table, 0, 1, line);
    setCell(table, 1, 0, tr("Datum, Unterschrift Mitarbeiter"));
    setCell(table, 1, 1, tr("Datum, Unterschrift Vorgesetzter"));
}

void TimesheetDocument::addChanges(QTextCursor& cursor, const MonthSheet& sheet)
{
    // Without ligatures, so that a record, a computer's name or the check value copied from the PDF
    // reads as the files and the command line say it ("ff" stays two letters).
    QTextCharFormat bold;
    bold.setFontStyleStrategy(QFont::PreferNoShaping);
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(tr("Änderungen im Monat"), bold);
    // Smaller, so that a month of many changes still fits its page's width.
    QTextCharFormat small;
    small.setFontStyleStrategy(QFont::PreferNoShaping);
    small.setFontPointSize(7);
    // An empty list is replaced by one line saying so, which tells a month without changes from a
    // section that was cut off.
    const QStringList changes = sheet.changes().isEmpty() ? QStringList{tr("keine")} : sheet.changes();
    for (const QString& change : changes) {
        cursor.insertBlock();
        cursor.insertText(change, small);
    }
    cursor.insertBlock();
    // Both values go in with one arg call, so a percent sign followed by a digit in the check
    // value is not taken for a marker. The month is written as the command shown expects to be
    // given it, with two digits: March is 03.
    cursor.insertText(tr("Prüfwert (stempuhr --aenderungen-pruefen %1): %2")
                          .arg(sheet.firstDay().toString(QStringLiteral("MM.yyyy")), sheet.checkValue()),
                      bold);
}

void TimesheetDocument::print(const MonthSheet& sheet, const QString& name, QPagedPaintDevice& device)
{
    QTextDocument document;
    build(document, sheet, name);
    // Laid out in the device's own pixels and pages, so that the pages seen here are the ones printed.
    PagedDocument::layOut(document, device);
    // Needs the device's page size, so it comes after layOut, and it may still change the
    // pagination, so it comes before print.
    keepSignaturesWithTotals(document);
    document.print(&device);
}

void TimesheetDocument::keepSignaturesWithTotals(QTextDocument& document)
{
    // Tables are child frames of the root. After the signatures build adds only text blocks, so
    // the last two frames are the totals and the signatures. A new table or frame after the totals
    // would break this choice.
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    if (frames.size() < 2)
        return;
    QTextFrame* totals = frames.at(frames.size() - 2);
    const auto pageOf = [&](QTextFrame* frame) {
        // Page index counted from 0, by the frame's upper edge: with pages 1000 high, a top of
        // 2300 gives 2 and a top of 999 gives 0.
        return int(document.documentLayout()->frameBoundingRect(frame).top() / document.pageSize().height());
    };
    if (pageOf(totals) == pageOf(frames.last()))
        return;
    // The totals go with them: two lines to sign alone on a page sign nothing.
    QTextFrameFormat format = totals->frameFormat();
    // The break is set on the totals, not on the signatures; these come after them in the document
    // and so move along.
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    totals->setFrameFormat(format);
}

QByteArray TimesheetDocument::pdf(const MonthSheet& sheet, const QString& name)
{
    // The page is fixed here, while print takes the layout its device has. The lambda may capture
    // by reference because PdfPages::of calls it before returning.
    return PdfPages::of(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                    QPageLayout::Millimeter),
                        tr("Stundenzettel %1").arg(sheet.title()),
                        [&](QPagedPaintDevice& device) { print(sheet, name, device); });
}
