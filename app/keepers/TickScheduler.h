#pragma once

#include "SuspendWatch.h"

#include <QDateTime>
#include <QObject>

class Clock;
class QTimer;
class QWidget;
class WorkClock;

// When the running day's display next wakes. While the main window shows: at every turn of the
// second, so that its seconds step evenly. Hidden, minimised or in mini mode: at the next moment
// anything shown changes (NextChange), on a coarse timer. At once after a suspend, a clock set or a
// time-zone change, when the window comes back, and before a tooltip shows while hidden.
class TickScheduler : public QObject {
    Q_OBJECT

public:
    TickScheduler(const Clock& clock, QWidget& window);

    // The first tick, at the next turn of the second.
    void start();
    // From the first frame on: a clock set, a resume or a new time zone ticks at once.
    void watchClock();
    // After a tick of a running day.
    void scheduleAfter(const WorkClock& workClock, int autoStopLimitMinutes, const QDateTime& stateRefresh);
    // Soon: something the next moment depends on changed.
    void tickSoon();
    void stop();
    bool isActive() const;

    // What the machine did since the last look; a day's first look counts from its start.
    SuspendWatch::Since look() { return suspendWatch.look(); }
    void restartWatch() { suspendWatch.restart(); }

    // From the desktop: the day's minutes of work at the next working-time notice (negative for none), and
    // whether the tray shows the share of the target.
    void setNoticeAt(double minutes) { noticeAtMinutes = minutes; }
    void setPercentShown(bool shown) { percentShown = shown; }

signals:
    void due();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool windowShown() const;
    void atNextSecond();

    const Clock& clock;
    QWidget& window;
    QTimer* timer;
    SuspendWatch suspendWatch;
    double noticeAtMinutes = -1;
    bool percentShown = false;
};
