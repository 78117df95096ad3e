#pragma once

#include <QIcon>
#include <QIconEngine>

// An icon from embedded XPM data that decodes it only when it is first drawn or measured: the
// icons of actions in closed menus then cost the start nothing. Once decoded it is QIcon(QPixmap).
class XpmIconEngine : public QIconEngine {
public:
    static QIcon icon(const char* const* xpm);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    // Embedded data always holds a picture; saying so does not decode it.
    bool isNull() override { return false; }

private:
    explicit XpmIconEngine(const char* const* xpm);
    const QIcon& decoded();

    const char* const* xpm;
    QIcon picture;
};
