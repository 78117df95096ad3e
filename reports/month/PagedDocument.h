#pragma once

class QPagedPaintDevice;
class QPainter;
class QPointF;
class QSizeF;
class QTextDocument;

// A text document laid out once, in the pixels and on the pages of the device it is printed on:
// QTextDocument::print lays out a document without pages for the screen, then again on a copy for
// the device.
class PagedDocument {
public:
    // Before anything of the document is laid out; the document is then paginated for the device,
    // which QTextDocument::print takes as it is.
    static void layOut(QTextDocument& document, QPagedPaintDevice& device);
    // The page as QTextDocument::print makes it of a document without pages: two centimetres of
    // margin inside the device's, the page's number below the text at the right.
    static void printNumbered(QTextDocument& document, QPagedPaintDevice& device);

private:
    static void paintPage(QPainter& painter, const QTextDocument& document, int page, const QSizeF& body,
                          const QPointF& numberAt);
};
