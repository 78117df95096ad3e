/*
 * Writes the day's state at once through save(), and through refresh() only when the last save is
 * old enough; an invalid arrival deletes the file instead.
 */
#include "DayStateKeeper.h"

#include "Clock.h"

#include <QtGlobal>

DayStateKeeper::DayStateKeeper(const Clock& clock, const QString& path)
    : clock(clock)
    , file(path)
{
}

void DayStateKeeper::save(const QDateTime& arrival)
{
    const QDateTime now = clock.currentDateTime();
    // Noted before the write is tried, so a failed write also waits refreshSeconds for its next
    // try.
    savedMsecs = now.toMSecsSinceEpoch();
    if (!arrival.isValid()) {
        file.remove();
        return;
    }
    const bool written = file.write(RunningDay(arrival, now));
    if (!written && !failing) {
        qWarning("Cannot write the day's state: %s", qPrintable(file.path()));
        emit writeFailed(file.path());
    }
    failing = !written;
}

void DayStateKeeper::refresh(const QDateTime& arrival, qint64 nowMsecs)
{
    if (nowMsecs - savedMsecs >= refreshSeconds * 1000)
        save(arrival);
}
