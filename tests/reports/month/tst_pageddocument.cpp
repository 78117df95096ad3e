/*
 * Prints a document of 150 numbered lines through PagedDocument::printNumbered into a PDF in
 * memory and reads the pages back with pdfinfo and pdftotext. Both tests get their PDFs from the
 * same helper and differ only in the pages they ask for. Since every line carries its own number,
 * a line lost, repeated or moved at a page break shows up as a wrong number.
 */
#include "PagedDocument.h"
#include "PdfText.h"

#include <QBuffer>
#include <QPageRanges>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// Lines "Zeile 1" to "Zeile 150", on some pages of A4, numbered as a document without pages prints.
QByteArray numberedPages(const QPageRanges& ranges)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (int line = 1; line <= 150; ++line) {
        // A new QTextDocument already holds one empty block, so a block inserted before the first
        // line would leave an empty paragraph on top.
        if (line > 1)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Zeile %1").arg(line));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The scope ends the writer's life before the buffer is read, so the returned bytes hold
        // all it wrote.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setPageRanges(ranges);
        PagedDocument::printNumbered(document, writer);
    }
    return buffer.data();
}

// A page's text, a line each, without empty lines.
QStringList pageLines(const QByteArray& pdf, int page)
{
    const QString number = QString::number(page);
    // Trimming comes before the filter: a line of blanks or the form feed at a page's end is not
    // empty for SkipEmptyParts, but becomes so here and is then dropped.
    return pdfToolOutput(pdf, QStringLiteral("pdftotext"), {"-layout", "-f", number, "-l", number}, {"-"})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .replaceInStrings(QRegularExpression(QStringLiteral("^\\s+|\\s+$")), QString())
        .filter(QRegularExpression(QStringLiteral(".")));
}

int lineNumber(const QString& line)
{
    // Text without a number behind the prefix gives 0, which fails the caller's check for more
    // than 1.
    return line.mid(QStringLiteral("Zeile ").size()).toInt();
}
} // namespace

// A document longer than a page, printed with the pages' numbers.
class TestPagedDocument : public QObject {
    Q_OBJECT

private slots:
    void everyPageContinuesAndIsNumbered();
    void aRangeOfPagesKeepsTheirNumbers();
};

void TestPagedDocument::everyPageContinuesAndIsNumbered()
{
    const QByteArray pdf = numberedPages({});
    const QString info = pdfToolOutput(pdf, QStringLiteral("pdfinfo"));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info);
    // Three pages are the least that give a page with a neighbour on both sides, and the range
    // test needs pages 2 and 3.
    QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() >= 3, qPrintable(info));
    int next = 1;
    for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
        const QStringList lines = pageLines(pdf, page);
        // A page needs text besides its number; this also keeps last() from being called on an
        // empty list.
        QVERIFY2(lines.size() > 1, qPrintable(lines.join('\n')));
        QCOMPARE(lines.last(), QString::number(page));
        for (const QString& line : lines.mid(0, lines.size() - 1))
            QCOMPARE(line, QStringLiteral("Zeile %1").arg(next++));
    }
    QCOMPARE(next, 151);
}

void TestPagedDocument::aRangeOfPagesKeepsTheirNumbers()
{
    const QByteArray all = numberedPages({});
    QPageRanges secondAndThird;
    secondAndThird.addRange(2, 3);
    const QByteArray range = numberedPages(secondAndThird);
    QVERIFY2(
        pdfToolOutput(range, QStringLiteral("pdfinfo")).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))),
        qPrintable(pdfToolOutput(range, QStringLiteral("pdfinfo"))));
    // Page 1 of the short file is page 2 of the full one. The comparison includes the last line,
    // so the printed number must be 2, not 1.
    QCOMPARE(pageLines(range, 1), pageLines(all, 2));
    QCOMPARE(pageLines(range, 2), pageLines(all, 3));
    // Equal pages alone would not show that the text starts further on, so the first line must be
    // later than "Zeile 1".
    QVERIFY(lineNumber(pageLines(range, 1).first()) > 1);
}

QTEST_MAIN(TestPagedDocument)
#include "tst_pageddocument.moc"
