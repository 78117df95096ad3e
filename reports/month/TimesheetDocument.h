#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class MonthSheet;
class QPagedPaintDevice;
class QTextCursor;
class QTextDocument;

// The month's timesheet as a page in German: name, month, a row per day, what the law check found,
// the totals and two lines to sign, and where a change journal is kept, the month's changes and its
// check value after them. Printing and the PDF lay out the same document, so both give the same
// page with real text; the lines to sign never stand on a page without the totals.
class TimesheetDocument {
    Q_DECLARE_TR_FUNCTIONS(TimesheetDocument)

public:
    static void build(QTextDocument& document, const MonthSheet& sheet, const QString& name);
    // Lays the timesheet out on the device's pages; A4 unless a print dialog chose otherwise.
    static void print(const MonthSheet& sheet, const QString& name, QPagedPaintDevice& device);
    // The whole PDF in memory, so that a file is written only once it is complete.
    static QByteArray pdf(const MonthSheet& sheet, const QString& name);

private:
    static void addDays(QTextCursor& cursor, const MonthSheet& sheet);
    static void addTotals(QTextCursor& cursor, const MonthSheet& sheet);
    static void addSignatures(QTextCursor& cursor);
    // The journal's changes of the month's records and the month's check value, last.
    static void addChanges(QTextCursor& cursor, const MonthSheet& sheet);
    static void keepSignaturesWithTotals(QTextDocument& document);
};
