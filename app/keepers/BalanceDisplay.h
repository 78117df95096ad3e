#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class MiniButton;
class QLabel;
class QMenuBar;
class QWidget;
class WorkClock;

// The flexitime account where the user sees it without opening anything: the balance at the free
// end of the menu bar, and with the leave left and the running day's target and limit in the
// tooltips of the status line, the progress bar and the mini window.
class BalanceDisplay : public QObject {
    Q_OBJECT

public:
    BalanceDisplay(QMenuBar* menuBar, const QList<QWidget*>& tipped, MiniButton* miniButton);

    // accountLines stand beside the balance: "Urlaub übrig: 10 Tage", records without a date.
    void show(qint64 balance, const QStringList& accountLines, const WorkClock* runningDay, double autoStopMinutes);

private:
    void placeInCorner();

    QMenuBar* menuBar;
    QLabel* label;
    QList<QWidget*> tipped;
    MiniButton* miniButton;
};
