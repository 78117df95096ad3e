#pragma once

#include <QString>
#include <QTime>

class Clock;

// Arrival time and daily target of one working day, with the arithmetic the display and the log need.
class WorkClock {
public:
    WorkClock(const Clock& clock, const QString& hours);

    bool restart(const QString& hours);
    bool restore(const QString& hours, const QString& arrival);

    double elapsedMinutes() const;
    double overtimeMinutes() const;
    int percentDone() const;
    QString nowText() const;

    double target() const { return targetMinutes; }
    QTime arrival() const { return startTime; }

    static QString formatMinutes(double minutes);
    // Decimal hours as typed ("7.5") to minutes, through single precision as the float parser gives it.
    static double minutesFromHours(const QString& hours);
    // Truncation toward zero that saturates at the int range and reads NaN as 0.
    static int truncated(double value);

private:
    const Clock& clock;
    double targetMinutes = 0;
    QTime startTime;
};
