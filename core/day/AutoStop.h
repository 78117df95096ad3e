#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class WorkClock;

// The automatic stop of a running day: when it is due and where the day's record then ends. A
// program frozen for hours or a wall clock set days ahead looks late; the record still ends where a
// timely look would have ended it, and only the notice tells when the stop was made.
class AutoStop {
    Q_DECLARE_TR_FUNCTIONS(AutoStop)

public:
    // More whole minutes of the day's work than the limit.
    static bool isDue(const WorkClock& day, int limitMinutes);
    // Where a record of the day ends now: now, or once the stop is due, the moment it became due
    // (the first whole minute past the limit).
    static QDateTime recordEnd(const WorkClock& day, int limitMinutes, const QDateTime& now);
    // The notice after the stop; a stop made later than the record's end says both moments.
    static QString notice(const QDateTime& end, const QDateTime& stoppedAt);
};
