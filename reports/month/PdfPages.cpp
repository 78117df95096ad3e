/*
 * Runs the caller's painting function on a PDF writer over a memory buffer and returns the bytes.
 */
#include "PdfPages.h"

#include <QBuffer>
#include <QPdfWriter>

QByteArray PdfPages::of(const QPageLayout& layout, const QString& title,
                        const std::function<void(QPagedPaintDevice&)>& print)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Stempuhr"));
        print(writer);
    }
    // The writer is destroyed by now, which completes the PDF; inside the block the buffer could
    // still lack its end.
    return buffer.data();
}
