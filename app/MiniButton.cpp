/*
 * Shows a small button window in a screen corner and brings the main window back when it is used.
 * Clicking, rejecting and closing run through button_clicked(), so they have the same effect. The
 * size and corner given last are kept, and moveToCorner() works out the position from them and the
 * primary screen.
 */
#include "MiniButton.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

MiniButton::MiniButton(QWidget* parent, const QString& name, bool modal, int _size, Qt::WindowFlags f, int _corner)
    : QDialog(parent, f)
    , mainWindow(parent)
    , buttonSize(_size)
    , corner(_corner)
{
    setObjectName(name);
    setModal(modal);
    setWindowTitle(tr("Stempuhr Mini"));
    setGeometry(0, 0, _size, _size);
    moveToCorner();
    setPalette(QPalette(QColor(255, 0, 0)));

    mButton = new QPushButton(this);
    mButton->setObjectName(QStringLiteral("mButton"));
    mButton->setGeometry(0, 0, buttonSize, buttonSize);
    mButton->setToolTip(tr("Stempuhr"));
    connect(mButton, &QPushButton::clicked, this, &MiniButton::button_clicked);
}

void MiniButton::setStatusToolTip(const QString& lines)
{
    mButton->setToolTip(tr("Stempuhr") + QLatin1Char('\n') + lines);
}

bool MiniButton::setPosition(int _size, int _corner)
{
    buttonSize = _size;
    corner = _corner;
    moveToCorner();
    return true;
}

void MiniButton::moveToCorner()
{
    // The primary screen, so that on several monitors the button never straddles two of them.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(cornerPosition(screen->geometry(), buttonSize, corner));
}

QPoint MiniButton::cornerPosition(const QRect& screen, int size, int corner)
{
    // Offsets within the screen; the cases add its top-left point, which need not be 0,0. With
    // 1920 x 1080, size 20 and corner 0, they are 1900 and 1080 - 20 - 30 = 1030.
    const int right = screen.width() - size;
    const int bottom = screen.height() - size - 30;
    switch (corner) {
    case 0:
        return screen.topLeft() + QPoint(right, bottom);
    case 1:
        return screen.topLeft() + QPoint(0, bottom);
    case 2:
        return screen.topLeft() + QPoint(right, 0);
    default:
        return screen.topLeft();
    }
}

void MiniButton::button_clicked()
{
    // The main window appears before this one hides, so that one of them is visible throughout.
    if (mainWindow)
        mainWindow->show();
    hide();
}

void MiniButton::reject()
{
    button_clicked();
}

void MiniButton::closeEvent(QCloseEvent* event)
{
    button_clicked();
    event->accept();
}
