#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class DayRule;
class LogRows;
class QTimeZone;

// A come or go time corrected in the table: the records of its day get their shares of the day
// again, as the writers give them, on the target the day was charged. A day whose overtime the
// user set by hand keeps it, and so does a day with a record whose times cannot be read: there is
// no day to compute.
class TimeCorrection {
public:
    enum class Outcome { Reshared, SetByHand, Unreadable, NoStint };
    struct Day {
        QDate day;
        Outcome outcome = Outcome::NoStint;
        // The day's overtime in minutes, before and after the change.
        qint64 before = 0;
        qint64 after = 0;
    };

    // Sets the come or go field of a row, then the shares of the day it belonged to and of the day
    // it belongs to now. targets holds each day's target as read back before its first change, so
    // that a day left unreadable for a while, or shares written meanwhile, do not change it.
    static QList<Day> apply(LogRows& rows, int row, int column, const QString& value, const DayRule& rule,
                            const QTimeZone& zone, bool legalBreaks, const QSet<QDate>& setByHand,
                            QHash<QDate, double>& targets);

    // A come or go field that holds something but no time of day.
    static bool hasUnreadableTime(const LogRows& rows, int row);
};
