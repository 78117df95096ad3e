#pragma once

#include "DayRule.h"
#include "WeekSummary.h"
#include "WorkDay.h"

#include <QList>
#include <QString>

class QTimeZone;
class WorkClock;
struct FlexSettings;

// The records that a working day already has in the log: what a Kommt on that day continues, and
// what the next record's share is measured against. Read from the log's end, where a day's records
// stand, so that a log of many years costs nothing at Kommt.
struct RecordedDay {
    WorkDay work;
    // What the day's records say together: the sum of their overtime fields.
    qint64 recordedMinutes = 0;

    // One more of the day's records.
    void add(const DayRule::Entry& entry, QStringView job, const QTimeZone& zone);
    // The overtime field of a record that adds this absence (its kind as the job) to the day: what
    // the day's overtime at this target changes by it. The credit is the kind's, whatever the day
    // holds besides: a sick day that began with work counts the work and the whole target.
    QString absenceShare(const QString& job, double targetMinutes) const;

    static RecordedDay read(const QString& logFileName, const QString& separator, const DayRule& rule, const QDate& day,
                            const QTimeZone& zone, bool legalBreaks);
    // The same for dayCount days from firstDay on, one entry a day.
    static QList<RecordedDay> readDays(const QString& logFileName, const QString& separator, const DayRule& rule,
                                       const QDate& firstDay, int dayCount, const QTimeZone& zone, bool legalBreaks);
    // The week of today (by the day rule) with its recorded days; the running day is the caller's to add.
    static WeekSummary week(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                            const QString& dayHours, const QDate& today, const QTimeZone& zone);
    // Gives the running stint of the clock its day's earlier records: the window and the command
    // line measure a day with breaks alike.
    static void continueOn(WorkClock& day, const QString& logFileName, const QString& separator,
                           const FlexSettings& settings, const QDateTime& now);
};
