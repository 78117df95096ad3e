#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

class Clock;

// Arrival and daily target of one working day, with the arithmetic the display and the log need. A day
// whose arrival moment is known is measured in real time between two absolute moments (across midnight
// and summer-time changes); one restored from a time of day alone is measured on the wall clock.
class WorkClock {
public:
    WorkClock(const Clock& clock, const QString& hours);

    bool restart(const QString& hours);
    // A changed arrival text moves a known arrival moment to that time on its own date.
    bool restore(const QString& hours, const QString& arrival);
    void resume(const QString& hours, const QDateTime& arrival);
    // A day whose date is unknown (a file without the day's state) is measured on the wall clock.
    bool restoreTimeOfDay(const QString& hours, const QString& arrival);

    double elapsedMinutes() const;
    double overtimeMinutes() const;
    // Up to the given moment instead of now; never negative for a known arrival moment.
    double elapsedMinutesUntil(const QDateTime& end) const;
    double overtimeMinutesUntil(const QDateTime& end) const;
    double elapsedMinutesUntilMsecs(qint64 endMsecsSinceEpoch) const;
    int percentDone() const;
    QString nowText() const;

    double target() const { return targetMinutes; }
    QTime arrival() const { return startTime; }
    QDateTime arrivalMoment() const { return startMoment; }

    static QString formatMinutes(double minutes);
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
};
