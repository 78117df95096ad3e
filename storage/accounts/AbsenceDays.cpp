/*
 * Turns a date range into absence records by walking its days, skipping those without work and
 * measuring each day's overtime against what is already recorded.
 */
#include "AbsenceDays.h"

#include "AbsenceKind.h"
#include "DayTargets.h"

QList<DayRecord> AbsenceDays::records(const QDate& from, const QDate& to, const QString& kind,
                                      const DayTargets& targets, const QString& dayHours, bool halfDay,
                                      const QHash<qint64, RecordedDay>& recordedDays)
{
    const bool half = halfDay && AbsenceKind::hasHalfDay(kind);
    QList<DayRecord> days;
    // Both ends are included; an invalid date or a reversed range gives an empty list.
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1)) {
        if (!targets.isWorkingDay(date, dayHours))
            continue;
        const QString job = half ? kind + AbsenceKind::halfDaySuffix() : kind;
        // A day without an entry uses a default RecordedDay.
        const QString overtime = recordedDays.value(date.toJulianDay())
                                     .absenceShare(job, DayTargets::wholeSeconds(targets.minutes(date, dayHours)));
        days.append({date, QString(), QString(), overtime, job});
    }
    return days;
}
