#pragma once

#include "DayStatus.h"

#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QString>

class QAction;
class QColor;
class QGridLayout;
class QKeySequence;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class WorkClock;

// The main window's running day: the hours of the day's target, the come/go button and its action,
// the clock, the share of the target as a bar and the overtime line, coloured (with the mini window)
// by whether the target is reached. Its widgets are the window's children.
class DayDisplay {
    Q_DECLARE_TR_FUNCTIONS(DayDisplay)

public:
    // The hours field passes the given shortcut on to the window.
    DayDisplay(QWidget* window, QGridLayout* grid, QAction* comeGo, QWidget* mini, const QKeySequence& passOn,
               const QString& hours, const WorkClock& day);

    QString hours() const;
    void setHours(const QString& hours);
    // The hours stay as they are while a day runs.
    void lockHours(bool locked);

    void showRunning(bool running);
    void showProgress(const WorkClock& day, const QString& comeTime);
    void showIdle();
    void clearProgress();

    // What is shown, for the desktop's tray icon and notices.
    DayStatus status(const WorkClock& day, bool running, const DayRule& rule, double autoStopMinutes) const;
    // The widgets whose tooltips carry the balance.
    QList<QWidget*> balanceWidgets() const;

private:
    void showStatusColour(const QColor& colour);

    QWidget* window;
    QAction* comeGo;
    QWidget* mini;
    QIcon comeIcon;
    QIcon goIcon;
    QLineEdit* hoursEdit = nullptr;
    QPushButton* comeGoButton = nullptr;
    QLineEdit* clockEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
};
