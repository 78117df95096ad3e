#pragma once

#include <QDateTime>

// A working day that has been started and not yet recorded: the moment of arrival and the last moment
// the program saw it running, both absolute, so that a later start can tell yesterday's 08:00 from
// today's. The rules decide what a start or a tick must do with it; the windows only ask and show.
// A clock set back before the arrival needs no rule of its own: the work clock holds such a day at
// zero, and a tick that comes "earlier" than the last one is no sleep.
class RunningDay {
public:
    // What a start that finds the configuration saying "running" does with this day.
    enum class AtStart {
        ResumeOnWallClock, // no state, or one of another arrival: as older versions did
        Resume,
        CloseRecorded, // the log has its record already (without a state: today's, of this come time)
        AskWhenLeft,   // forgotten
        AskWhenCame,   // its arrival lies in the future: the clock was ahead at Kommt
    };

    // A machine suspended this long since the last tick slept through part of the day (the
    // suspended time comes from the system's clocks: wake-ups may be hours apart while hidden).
    static constexpr qint64 sleepGapSeconds = 10 * 60;

    RunningDay() = default;
    RunningDay(const QDateTime& arrival, const QDateTime& lastSeen);

    QDateTime arrival() const { return arrivalMoment; }
    QDateTime lastSeen() const { return lastSeenMoment; }
    bool isValid() const { return arrivalMoment.isValid(); }

    AtStart atStart(const QString& comeTime, const QDateTime& now, int limitMinutes, const QDate& lastRecordDate,
                    const QString& lastRecordComeTime) const;
    // The arrival as the nine-line file holds it ("08:00:00"), on the wall clock of the arrival.
    QString arrivalText() const;
    // Whether this is the day the nine-line file says runs: the same arrival.
    bool isDayOf(const QString& comeTime) const { return isValid() && arrivalText() == comeTime; }
    // Started on an earlier calendar date (in now's zone) and more than the limit ago in real time.
    bool isForgottenAt(const QDateTime& now, int limitMinutes) const;
    // A record with this date and come time was written for this day: the log got it, but the program
    // ended before it could mark the day closed.
    bool isRecordedBy(const QDate& recordDate, const QString& recordComeTime, const QDateTime& now) const;
    // The latest go time that can be true: the auto-stop limit after the arrival.
    QDateTime latestGo(int limitMinutes) const;
    // The go time to offer: the given moment, kept between the arrival and latestGo().
    QDateTime boundedGo(const QDateTime& moment, int limitMinutes) const;

    static bool isSleepGap(qint64 suspendedMsecs);
    // The moment on the wall clock of reference's zone.
    static QDateTime inZoneOf(const QDateTime& moment, const QDateTime& reference);
    // The moment that shows this date and time on the wall clock of reference's zone.
    static QDateTime atWallClock(const QDate& date, const QTime& time, const QDateTime& reference);

private:
    QDateTime arrivalMoment;
    QDateTime lastSeenMoment;
};
