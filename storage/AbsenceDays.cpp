/*
 * Turns a date range into log records for an absence, leaving out the days that DayTargets does
 * not count as working days.
 */
#include "AbsenceDays.h"

#include "DayTargets.h"
#include "WorkClock.h"

QStringList AbsenceDays::kinds()
{
    return {tr("Urlaub"), tr("Krank"), tr("Feiertag"), flexDayKind(), tr("Dienstreise"), tr("Sonstiges")};
}

QString AbsenceDays::flexDayKind()
{
    return tr("Gleittag");
}

QList<DayRecord> AbsenceDays::records(const QDate& from, const QDate& to, const QString& kind,
                                      const DayTargets& targets, const QString& dayHours)
{
    QList<DayRecord> days;
    // An invalid start, or an end before the start, gives an empty list.
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1)) {
        if (!targets.isWorkingDay(date, dayHours))
            continue;
        // kind is compared as translated text, so it must come from flexDayKind() in the same
        // language. A target of 480 minutes is booked as -480.
        const QString overtime = kind == flexDayKind() ? WorkClock::formatMinutes(-targets.minutes(date, dayHours))
                                                       : QStringLiteral("+0:00");
        days.append({date, QString(), QString(), overtime, kind});
    }
    return days;
}
