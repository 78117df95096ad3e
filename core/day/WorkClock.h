#pragma once

#include "WorkDay.h"

#include <QDateTime>
#include <QString>
#include <QTime>

class Clock;

// Arrival and daily target of one working day, with the arithmetic the display and the log need. A day
// whose arrival moment is known is measured in real time between two absolute moments (across midnight
// and summer-time changes); one restored from a time of day alone is measured on the wall clock. A
// stint that continues a day with records counts them too: the figures are the whole day's.
class WorkClock {
public:
    WorkClock(const Clock& clock, const QString& hours);

    bool restart(const QString& hours);
    // A changed arrival text moves a known arrival moment to that time on its own date.
    bool restore(const QString& hours, const QString& arrival);
    void resume(const QString& hours, const QDateTime& arrival);
    // A day whose date is unknown (a file without the day's state) is measured on the wall clock.
    bool restoreTimeOfDay(const QString& hours, const QString& arrival);

    // The day's earlier records (a Kommt after a break) and the overtime they recorded; none for a
    // day's first stint. Set after restart() or resume(), which start a day without them.
    void setEarlier(const WorkDay& earlier, qint64 recordedMinutes);
    bool continuesDay() const { return hasEarlier; }
    const WorkDay& earlier() const { return earlierDay; }

    // The day's work: the stints' sum, what the automatic stop limits.
    double elapsedMinutes() const;
    // The running stint's own minutes.
    double stintMinutes() const;
    // The day's overtime, counted as the day counts it (legal breaks, absences).
    double overtimeMinutes() const;
    // Up to the given moment instead of now; never negative for a known arrival moment.
    double stintMinutesUntil(const QDateTime& end) const;
    double overtimeMinutesUntil(const QDateTime& end) const;
    double stintMinutesUntilMsecs(qint64 endMsecsSinceEpoch) const;
    // The day until then, with the running stint.
    WorkDay dayUntil(double stintMinutes) const;
    // The overtime field of the record that ends the stint then: the day's overtime after it less
    // what the day's earlier records say.
    QString recordedOvertime(const QDateTime& end) const;
    QString recordedOvertimeNow() const;
    int percentDone() const;
    QString nowText() const;
    // The zone has changed since the arrival (a laptop that travelled, TZ set anew): the offset the
    // zone of now gives the arrival moment is not the one it was taken with. A summer-time change
    // is no change of zone.
    bool zoneChanged() const;
    // The come time a record ending at end writes: the stored text, or after a change of zone the
    // arrival on the wall clock of end's zone, so that the record's times are of one zone.
    QString comeTextAt(const QDateTime& end, const QString& stored) const;
    // When the day's work reaches this many minutes, at the running stint's pace.
    QDateTime momentOfWork(double minutes) const;
    // When the day's counted work reaches the target, or reached it.
    QDateTime targetMoment() const;

    double target() const { return targetMinutes; }
    QTime arrival() const { return startTime; }
    QDateTime arrivalMoment() const { return startMoment; }

    static QString formatMinutes(double minutes);
    // Whether restore() finds a time of day in the arrival text, rather than zeros for what is no number.
    static bool readsArrival(const QString& arrival);
    // A target's decimal hours as typed ("7.5" or "7,5") to minutes, held to the range of a day.
    static double minutesFromHours(const QString& hours);
    // Truncation toward zero that saturates at the int range and reads NaN as 0.
    static int truncated(double value);

private:
    const Clock& clock;
    double targetMinutes = 0;
    QTime startTime;
    QDateTime startMoment;
    qint64 startMsecs = 0;
    WorkDay earlierDay;
    qint64 earlierRecorded = 0;
    bool hasEarlier = false;
};
