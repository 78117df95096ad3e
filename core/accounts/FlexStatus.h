#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTime>

class WorkClock;

// The texts about the flexitime account and the running day that the windows and the command line
// show: "Gleitzeitkonto: +12:34 (mit heute +13:01)", "Ziel erreicht um 15:36", "spätestens 18:00".
class FlexStatus {
    Q_DECLARE_TR_FUNCTIONS(FlexStatus)

public:
    // The overtime that the running day's record would carry if it ended now.
    static qint64 recordedMinutes(const WorkClock& day);

    static QString balanceLine(qint64 balance);
    // Records whose date cannot be read count in the balance, as in the table's sum; this says so.
    static QString undatedLine(int count);
    static QString balanceLine(qint64 balance, qint64 withToday);
    // When the target is or was reached; once it is, also the time since then.
    static QString targetLine(const WorkClock& day);
    // The work of the day's earlier stints, for a Kommt after a break: "heute bereits 4:00".
    static QString earlierLine(const WorkClock& day);
    // After a change of zone: when the day began there and here; the record is written here.
    static QString zoneLine(const WorkClock& day);
    // When the automatic stop ends the day.
    static QString limitLine(const WorkClock& day, double autoStopMinutes);
    // The tooltip lines: the balance alone, or while a day runs with today and the two moments.
    static QString toolTip(qint64 balance, const WorkClock* runningDay, double autoStopMinutes);
};
