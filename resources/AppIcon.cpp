#include "AppIcon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

QIcon AppIcon::load()
{
    // The sizes that title bars, panels and task switchers show, each drawn for its size, as raw
    // pixels: the window system takes every size of the icon when the first window is created,
    // and decoding pictures (and the search for image plugins that comes with it) cost a tenth
    // of the time to that first window.
    QIcon icon;
    for (int size : sizes) {
        const QResource raw(QStringLiteral(":/icons/stempuhr-%1.rgba").arg(size));
        const QByteArray pixels = raw.uncompressedData();
        if (pixels.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void AppIcon::install()
{
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(load());
}
