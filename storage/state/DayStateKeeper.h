#pragma once

#include "DayStateFile.h"

#include <QDateTime>
#include <QObject>

class Clock;

// The running day's state as the running program keeps it: written whenever the day is stored as
// running, its last-seen moment refreshed every few minutes and at every exit, removed when the day
// closes. Only a day with a known arrival moment has a state; the wall-clock day of an older
// configuration keeps none. A write that fails is announced once, until one succeeds again.
class DayStateKeeper : public QObject {
    Q_OBJECT

public:
    // One small file write every few minutes while a day runs, never one a tick.
    static constexpr qint64 refreshSeconds = 5 * 60;

    explicit DayStateKeeper(const Clock& clock, const QString& path = DayStateFile::defaultPath());

    RunningDay read() const { return file.read(); }
    // The arrival, with now as the last moment seen.
    void save(const QDateTime& arrival);
    // save() once the last one is refreshSeconds old; nowMsecs is the caller's own clock reading.
    void refresh(const QDateTime& arrival, qint64 nowMsecs);
    // A resumed day counts as seen at msecs: its next refresh comes refreshSeconds later.
    void seenAt(qint64 msecs) { savedMsecs = msecs; }
    // When refresh() next writes.
    QDateTime nextRefresh() const
    {
        return QDateTime::fromMSecsSinceEpoch(savedMsecs + refreshSeconds * 1000, Qt::UTC);
    }
    void remove() const { file.remove(); }

signals:
    void writeFailed(const QString& path);

private:
    const Clock& clock;
    DayStateFile file;
    qint64 savedMsecs = 0;
    bool failing = false;
};
