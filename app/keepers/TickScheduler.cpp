/*
 * Drives the display with one single-shot timer, so each tick must be followed by scheduleAfter()
 * or no further one comes. It runs precisely to the next second while the window shows, and very
 * coarsely to the next visible change while it does not. tickSoon() and the event filter cut a
 * long wait short.
 */
#include "TickScheduler.h"

#include "Clock.h"
#include "ClockWatch.h"
#include "NextChange.h"
#include "WorkClock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <limits>

namespace {
// Just past the turn of the second, so that the clock read then shows the new one.
constexpr int pastTheSecondMsecs = 2;
// A very coarse timer keeps whole seconds and may come half of one early.
constexpr int coarseMarginMsecs = 500;
} // namespace

TickScheduler::TickScheduler(const Clock& clock, QWidget& window)
    : QObject(&window)
    , clock(clock)
    , window(window)
    , timer(new QTimer(this))
    , suspendWatch(clock)
{
    timer->setObjectName(QStringLiteral("my Timer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &TickScheduler::due);
    window.installEventFilter(this);
    // Events of the window pass through both filters; the second tickSoon() merely restarts a
    // timer already at zero.
    qApp->installEventFilter(this);
}

void TickScheduler::watchClock()
{
    connect(new ClockWatch(this), &ClockWatch::changed, this, &TickScheduler::tickSoon);
}

void TickScheduler::start()
{
    suspendWatch.restart();
    atNextSecond();
}

void TickScheduler::scheduleAfter(const WorkClock& workClock, int autoStopLimitMinutes, const QDateTime& stateRefresh)
{
    if (windowShown()) {
        atNextSecond();
        return;
    }
    NextChange::Watched watched;
    watched.autoStopLimitMinutes = autoStopLimitMinutes;
    watched.noticeAtMinutes = noticeAtMinutes;
    watched.percentShown = percentShown;
    watched.stateRefresh = stateRefresh;
    const QDateTime now = clock.currentDateTime();
    const qint64 wait = now.msecsTo(NextChange::after(workClock, watched, now));
    timer->setTimerType(Qt::VeryCoarseTimer);
    // The margin is taken off the limit first, so adding it back cannot overflow an int. A wait of
    // 60000 ms starts the timer with 60500; a moment already past counts as 0 and gives 500.
    const qint64 longest = std::numeric_limits<int>::max() - coarseMarginMsecs;
    timer->start(int(qBound<qint64>(0, wait, longest)) + coarseMarginMsecs);
}

void TickScheduler::tickSoon()
{
    // A stopped timer stays stopped: only a clock that is already ticking is hurried.
    if (timer->isActive())
        timer->start(0);
}

void TickScheduler::stop()
{
    timer->stop();
}

bool TickScheduler::isActive() const
{
    return timer->isActive();
}

bool TickScheduler::windowShown() const
{
    return window.isVisible() && !window.isMinimized();
}

void TickScheduler::atNextSecond()
{
    timer->setTimerType(Qt::PreciseTimer);
    // At 250 ms into a second this waits 1000 - 250 + 2 = 752 ms.
    timer->start(int(1000 - clock.currentMSecsSinceEpoch() % 1000) + pastTheSecondMsecs);
}

// The timer type marks the hidden mode, since only scheduleAfter() sets the very coarse one. A
// tooltip emits due() directly, so connected slots can update before the event goes on.
bool TickScheduler::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Back from hiding, the display is minutes old; a tooltip while hidden shows what is current.
    if (!timer->isActive() || timer->timerType() != Qt::VeryCoarseTimer)
        return QObject::eventFilter(watched, event);
    if (watched == &window && (type == QEvent::Show || type == QEvent::WindowStateChange))
        tickSoon();
    else if (type == QEvent::ToolTip)
        emit due();
    return QObject::eventFilter(watched, event);
}
