#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;

// Tells at once when the wall clock was set, the machine woke from suspend or the time zone
// changed, without polling: a timer on the wall clock that the kernel cancels whenever the clock is
// set or resumes, and a watch on /etc, where the system's zone is kept.
class ClockWatch : public QObject {
    Q_OBJECT

public:
    explicit ClockWatch(QObject* parent = nullptr);
    ~ClockWatch() override;

signals:
    void changed();

private:
    bool arm();
    void readTimer();
    void lookAtZone();

    int timerFd = -1;
    QSocketNotifier* notifier = nullptr;
    QFileSystemWatcher* zoneWatch = nullptr;
    QByteArray zone;
};
