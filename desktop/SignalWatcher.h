#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Turns termination signals into a Qt signal delivered by the event loop. The handler itself only
// writes the signal's number into a socket pair, the one thing that is safe at any moment; the day
// is then recorded between two events, never in the middle of writing a file.
class SignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalWatcher() override;

    // Signals that arrive before this wait in the socket, so that none is lost while the program starts.
    void deliver();

signals:
    void received(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignal();

    QSocketNotifier* notifier = nullptr;
};
