#pragma once

#include "DayRecord.h"
#include "RecordedDay.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

class DayTargets;

// The records of an absence: one per working day of a date range, come and go empty, the kind as
// the job. Leave, sickness and the other kinds count as the day's target, a Gleittag as none, so
// that it takes the target from the account; half a day of leave counts half the target, half a
// Gleittag none ("Urlaub (halber Tag)"). Each record's overtime is what it changes about its day,
// like every record's, so that the day's records sum to the day in whatever order they are written.
class AbsenceDays {
public:
    // halfDay is taken for the kinds that have one; recordedDays (by Julian day) are the records the
    // range's days hold already.
    static QList<DayRecord> records(const QDate& from, const QDate& to, const QString& kind, const DayTargets& targets,
                                    const QString& dayHours, bool halfDay = false,
                                    const QHash<qint64, RecordedDay>& recordedDays = {});
};
