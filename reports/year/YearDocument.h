#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QTextCursor;
class QTextDocument;
class YearSheet;

// The year on one A4 page in landscape: a row per month with a cell per day and the month's
// overtime, the legend, the leave and sick counts and the balance at the year's end. Printing and
// the PDF lay out the same document, with real text.
class YearDocument {
    Q_DECLARE_TR_FUNCTIONS(YearDocument)

public:
    static void build(QTextDocument& document, const YearSheet& sheet, const QString& name);
    static void print(const YearSheet& sheet, const QString& name, QPagedPaintDevice& device);
    // The whole PDF in memory, so that a file is written only once it is complete.
    static QByteArray pdf(const YearSheet& sheet, const QString& name);
    static QPageLayout pageLayout();

private:
    static void addMonths(QTextCursor& cursor, const YearSheet& sheet);
    static void addLegend(QTextCursor& cursor);
    static void addCounts(QTextCursor& cursor, const YearSheet& sheet);
};
