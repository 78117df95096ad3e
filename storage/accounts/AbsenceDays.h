#pragma once

#include "DayRecord.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QStringList>

class DayTargets;

// The records of an absence: one per working day of a date range, come and go empty, the kind as
// the job. Leave, sickness and the other kinds count as the day's target ("+0:00"); a Gleittag
// takes the day's target from the account. Half a day of leave or of a Gleittag is written as
// "Urlaub (halber Tag)", its overtime what it changes about the day, so that the day's records
// sum to the day in whatever order they are written.
class AbsenceDays {
public:
    // halfDay is taken for the kinds that have one; recordedDays (Julian days) hold records already.
    static QList<DayRecord> records(const QDate& from, const QDate& to, const QString& kind, const DayTargets& targets,
                                    const QString& dayHours, bool halfDay = false,
                                    const QSet<qint64>& recordedDays = {});
};
