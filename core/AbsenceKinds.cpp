/*
 * Builds the absence texts in one place and sorts a job text back into its kind. The writing side,
 * halfDay(), and the reading side, of(), share the same suffix and names, so that what one
 * composes the other recognises.
 */
#include "AbsenceKinds.h"

namespace {
QString halfDaySuffix()
{
    return AbsenceKinds::tr(" (halber Tag)");
}
} // namespace

QString AbsenceKinds::leave()
{
    return tr("Urlaub");
}

QString AbsenceKinds::sick()
{
    return tr("Krank");
}

QString AbsenceKinds::flexDay()
{
    return tr("Gleittag");
}

QStringList AbsenceKinds::all()
{
    return {leave(), sick(), tr("Feiertag"), flexDay(), tr("Dienstreise"), tr("Sonstiges")};
}

bool AbsenceKinds::hasHalfDay(const QString& kind)
{
    return kind == leave() || kind == flexDay();
}

QString AbsenceKinds::halfDay(const QString& kind)
{
    return kind + halfDaySuffix();
}

AbsenceKinds::Kind AbsenceKinds::of(QStringView job)
{
    // Asked for every record of a long log: the texts are looked up once.
    static const QString leaveText = leave();
    // Kept from the first call on: a translator installed later no longer changes what is
    // recognised.
    static const QString sickText = sick();
    static const QString flexDayText = flexDay();
    static const QString suffix = halfDaySuffix();
    static const QStringList kinds = all();
    job = job.trimmed();
    if (job.isEmpty())
        return Kind::None;
    if (job == leaveText)
        return Kind::Leave;
    if (job == sickText)
        return Kind::Sick;
    if (job == flexDayText)
        return Kind::FlexDay;
    // Only the kinds that hasHalfDay() allows are matched with the suffix. "Krank (halber Tag)"
    // falls through and, not being in the list whole, ends as None.
    if (job.endsWith(suffix)) {
        const QStringView kind = job.chopped(suffix.size());
        if (kind == leaveText)
            return Kind::HalfLeave;
        if (kind == flexDayText)
            return Kind::HalfFlexDay;
    }
    return kinds.contains(job) ? Kind::Other : Kind::None;
}
