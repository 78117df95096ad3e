/*
 * Carries signals from a handler into the event loop through a socket pair. The constructor
 * creates the pair before it installs the handlers, and handle() writes one byte per signal. The
 * notifier stays off until deliver() enables it; then readSignal() emits received() from the event
 * loop. The pair is global because a signal handler is given no object.
 */
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] is written by the handler, [1] read by the event loop.
int socketPair[2] = {-1, -1};
} // namespace

SignalWatcher::SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, socketPair) != 0) {
        qWarning("Cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    notifier = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    notifier->setEnabled(false);
    connect(notifier, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = &SignalWatcher::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : signalNumbers)
        sigaction(signalNumber, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    // Without a notifier the pair was never created.
    if (!notifier)
        return;
    delete notifier;
    ::close(socketPair[0]);
    ::close(socketPair[1]);
    socketPair[0] = socketPair[1] = -1;
}

void SignalWatcher::deliver()
{
    if (notifier)
        notifier->setEnabled(true);
}

void SignalWatcher::handle(int signalNumber)
{
    // The handler may interrupt code between a failed call and its look at errno.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // Nothing can be done about a failure here; it needs a socket buffer full of earlier signals.
    [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &byte, 1);
    errno = savedErrno;
}

void SignalWatcher::readSignal()
{
    char byte = 0;
    // One byte per activation; further bytes keep the socket readable, so the notifier fires
    // again.
    if (::read(socketPair[1], &byte, 1) == 1)
        emit received(int(byte));
}
