#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// A document laid out into a PDF in memory, so that a file is written only once it is complete.
class PdfPages {
public:
    static QByteArray of(const QPageLayout& layout, const QString& title,
                         const std::function<void(QPagedPaintDevice&)>& print);
};
