#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Remembers a window's size and place in the settings store (under "windows/") when it hides, and
// gives them back when it shows, moved and shrunk into the available area of its screen: a window
// always fits the screen it opens on, whatever was stored and whichever screen has gone since. A
// dialog without a stored place opens centred, as every box does.
class WindowPlace : public QObject {
    Q_OBJECT

public:
    // The window's own name is its key; the place lives as long as the window.
    static void keep(QWidget* window, const QString& name);

    // The rectangle no larger than the available area, and moved into it; frame is what the window's
    // frame adds around it on each side.
    static QRect fitted(const QRect& wanted, const QRect& available, const QMargins& frame = {});

    // Moves a box or dialog to the middle of its parent's window while that is shown, else of the
    // screen: left to itself it would stand at the corner of a parent not yet shown, or of the
    // screen without a window manager.
    static void centre(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlace(QWidget* window, const QString& name);

    void restore();
    void save() const;
    QString key() const;

    QWidget* window;
    QString name;
};
