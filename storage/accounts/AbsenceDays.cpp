#include "AbsenceDays.h"

#include "AbsenceKind.h"
#include "DayTargets.h"
#include "WorkClock.h"

namespace {
// What half a day adds to the day: half the target for leave, nothing for a Gleittag, whose other
// half the account pays. Alone on its day the record also owes the day's target; beside the day's
// other records, which owe it already, it adds only its credit.
QString halfDayOvertime(const QString& kind, double target, bool dayRecorded)
{
    const double credit = kind == AbsenceKind::leave() ? target / 2 : 0;
    const double overtime = dayRecorded ? credit : credit - target;
    return overtime == 0 ? QStringLiteral("+0:00") : WorkClock::formatMinutes(overtime);
}
} // namespace

QList<DayRecord> AbsenceDays::records(const QDate& from, const QDate& to, const QString& kind,
                                      const DayTargets& targets, const QString& dayHours, bool halfDay,
                                      const QSet<qint64>& recordedDays)
{
    const bool half = halfDay && AbsenceKind::hasHalfDay(kind);
    QList<DayRecord> days;
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1)) {
        if (!targets.isWorkingDay(date, dayHours))
            continue;
        const double target = targets.minutes(date, dayHours);
        if (half) {
            days.append({date, QString(), QString(),
                         halfDayOvertime(kind, target, recordedDays.contains(date.toJulianDay())),
                         kind + AbsenceKind::halfDaySuffix()});
            continue;
        }
        const QString overtime =
            kind == AbsenceKind::flexDay() ? WorkClock::formatMinutes(-target) : QStringLiteral("+0:00");
        days.append({date, QString(), QString(), overtime, kind});
    }
    return days;
}
