/*
 * Answers painting and size requests through one QIcon, built from the XPM data on the first such
 * request and kept. The engine holds only a pointer to that data, which must outlive it and its
 * clones.
 */
#include "XpmIconEngine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

XpmIconEngine::XpmIconEngine(const char* const* xpm)
    : xpm(xpm)
{
}

QIcon XpmIconEngine::icon(const char* const* xpm)
{
    return QIcon(new XpmIconEngine(xpm));
}

const QIcon& XpmIconEngine::decoded()
{
    if (picture.isNull())
        picture = QIcon(QPixmap(xpm));
    return picture;
}

void XpmIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // As QIcon(QPixmap) paints: the picture for the rectangle's device pixels, drawn into it.
    const QPaintDevice* device = painter->device();
    // A 16x16 rectangle at ratio 2 asks for 32x32 pixels; pixmap() then passes 1.0, so the ratio
    // is not applied twice.
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QPixmap XpmIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return decoded().pixmap(size, 1.0, mode, state);
}

QSize XpmIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return decoded().actualSize(size, mode, state);
}

QList<QSize> XpmIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return decoded().availableSizes(mode, state);
}

QIconEngine* XpmIconEngine::clone() const
{
    auto* copy = new XpmIconEngine(xpm);
    // An already decoded picture is shared with the copy; a null one leaves the copy to decode for
    // itself.
    copy->picture = picture;
    return copy;
}

QString XpmIconEngine::key() const
{
    return QStringLiteral("XpmIconEngine");
}
