#include "ClockWatch.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimeZone>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// The timer only waits to be cancelled; it expires a century from now, if ever.
constexpr time_t farAwaySeconds = time_t(100) * 365 * 24 * 3600;
} // namespace

ClockWatch::ClockWatch(QObject* parent)
    : QObject(parent)
    , zoneWatch(new QFileSystemWatcher(this))
    , zone(QTimeZone::systemTimeZoneId())
{
    timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd < 0 || !arm()) {
        qWarning("Cannot watch the wall clock: %s", strerror(errno));
    } else {
        notifier = new QSocketNotifier(timerFd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &ClockWatch::readTimer);
    }
    // /etc/localtime is replaced, not written: only its directory sees that.
    zoneWatch->addPath(QStringLiteral("/etc"));
    connect(zoneWatch, &QFileSystemWatcher::directoryChanged, this, &ClockWatch::lookAtZone);
}

ClockWatch::~ClockWatch()
{
    delete notifier;
    if (timerFd >= 0)
        ::close(timerFd);
}

bool ClockWatch::arm()
{
    itimerspec expiry{};
    clock_gettime(CLOCK_REALTIME, &expiry.it_value);
    expiry.it_value.tv_sec += farAwaySeconds;
    return ::timerfd_settime(timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
}

void ClockWatch::readTimer()
{
    quint64 expirations = 0;
    // ECANCELED: the clock was set or the machine resumed; the timer must be armed anew either way.
    if (::read(timerFd, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
        return;
    arm();
    emit changed();
}

void ClockWatch::lookAtZone()
{
    const QByteArray now = QTimeZone::systemTimeZoneId();
    if (now == zone)
        return;
    zone = now;
    emit changed();
}
