#include "PagedDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

namespace {
// The document's own lengths are pixels of the screen, which its layout scales to the device's.
QPointF documentDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {96, 96};
    return {qreal(qRound(screen->logicalDotsPerInchX())), qreal(qRound(screen->logicalDotsPerInchY()))};
}

// The pages to paint: the print dialog's range, or all of them.
QList<int> pagesToPrint(const QPageRanges& ranges, int pageCount)
{
    QList<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            pages.append(page);
    }
    return pages;
}
} // namespace

void PagedDocument::layOut(QTextDocument& document, QPagedPaintDevice& device)
{
    // A page of no size lays nothing out, so that the layout made now has its device before its
    // first and only pass.
    document.setPageSize(QSizeF(0, 0));
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(device.width(), device.height()));
}

void PagedDocument::printNumbered(QTextDocument& document, QPagedPaintDevice& device)
{
    // A page set up without margins gets a little, as a printer cannot print to the paper's edge.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    const QPointF dpi = documentDpi();
    const QPoint margin(int((2 / 2.54) * dpi.x()), int((2 / 2.54) * dpi.y()));
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(margin.x());
    frame.setRightMargin(margin.x());
    frame.setTopMargin(margin.y());
    frame.setBottomMargin(margin.y());
    document.rootFrame()->setFrameFormat(frame);

    QPainter painter(&device);
    if (!painter.isActive())
        return;
    layOut(document, device);
    const QSizeF body(device.width(), device.height());
    // The number's right end and base line on the first page, in the device's pixels.
    const QPointF numberAt(body.width() - margin.x() * (device.logicalDpiX() / dpi.x()),
                           body.height() - margin.y() * (device.logicalDpiY() / dpi.y()) +
                               QFontMetrics(document.defaultFont(), &device).ascent() +
                               5 * device.logicalDpiY() / 72.0);
    const QList<int> pages = pagesToPrint(device.pageRanges(), document.pageCount());
    for (int page : pages) {
        if (page != pages.first() && !device.newPage())
            return;
        paintPage(painter, document, page, body, numberAt);
    }
}

void PagedDocument::paintPage(QPainter& painter, const QTextDocument& document, int page, const QSizeF& body,
                              const QPointF& numberAt)
{
    const qreal top = (page - 1) * body.height();
    painter.save();
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, body.width(), body.height());
    // Black on paper whatever the desktop's colours are.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(document.defaultFont());
    const QString number = QString::number(page);
    painter.drawText(qRound(numberAt.x() - painter.fontMetrics().horizontalAdvance(number)), qRound(numberAt.y() + top),
                     number);
    painter.restore();
}
