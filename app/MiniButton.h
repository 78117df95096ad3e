#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

class QCloseEvent;
class QPushButton;

// The small always-on-top square that stands in for the hidden main window in mini mode.
// Its button, Escape and a close request all bring the main window back.
class MiniButton : public QDialog {
    Q_OBJECT

public:
    MiniButton(QWidget* parent, const QString& name, bool modal, int _size, Qt::WindowFlags f, int _corner);

    bool setPosition(int _size, int _corner);
    // Lines about the account and the running day, shown below the button's name.
    void setStatusToolTip(const QString& lines);
    void moveToCorner();

    // Top-left point for a window of edge size in the given corner of screen: 0 bottom right,
    // 1 bottom left, 2 top right, anything else top left. The bottom corners keep 30 pixels free.
    static QPoint cornerPosition(const QRect& screen, int size, int corner);

    QPushButton* mButton;
    QWidget* mainWindow;
    int buttonSize;
    int corner;

    // Escape must not leave the program without any visible window.
    void reject() override;

public slots:
    void button_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};
