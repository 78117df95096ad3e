/*
 * Matches a record's job text against the translated names of the absences, with an optional
 * suffix for half a day. of() sorts the text into a kind and creditOf() turns it into a share of
 * the day's target; both trim it first and compare whole names, so a job that merely contains such
 * a word is no absence.
 */
#include "AbsenceKind.h"

QStringList AbsenceKind::kinds()
{
    return {leave(), sick(), tr("Feiertag"), flexDay(), tr("Dienstreise"), tr("Sonstiges")};
}

QString AbsenceKind::leave()
{
    return tr("Urlaub");
}

QString AbsenceKind::sick()
{
    return tr("Krank");
}

QString AbsenceKind::flexDay()
{
    return tr("Gleittag");
}

QString AbsenceKind::halfDaySuffix()
{
    return tr(" (halber Tag)");
}

bool AbsenceKind::hasHalfDay(const QString& kind)
{
    return kind == leave() || kind == flexDay();
}

AbsenceKind::Kind AbsenceKind::of(QStringView job)
{
    // Asked for every record of a long log: the texts are looked up once.
    static const QString leaveText = leave();
    // These texts stay as the first call found them, so the translation has to be in place before
    // it.
    static const QString sickText = sick();
    static const QString flexDayText = flexDay();
    static const QString suffix = halfDaySuffix();
    static const QStringList all = kinds();
    job = job.trimmed();
    if (job.isEmpty())
        return Kind::None;
    if (job == leaveText)
        return Kind::Leave;
    if (job == sickText)
        return Kind::Sick;
    if (job == flexDayText)
        return Kind::FlexDay;
    // Only two kinds have a half form here; another name with the suffix falls through to the
    // list, which holds no suffixed names, and gives None.
    if (job.endsWith(suffix)) {
        const QStringView kind = job.chopped(suffix.size());
        if (kind == leaveText)
            return Kind::HalfLeave;
        if (kind == flexDayText)
            return Kind::HalfFlexDay;
    }
    return all.contains(job) ? Kind::Other : Kind::None;
}

double AbsenceKind::creditOf(QStringView job)
{
    job = job.trimmed();
    const QString half = halfDaySuffix();
    const bool halfDay = job.endsWith(half);
    if (halfDay)
        job.chop(half.size());
    const QStringList all = kinds();
    if (!all.contains(job))
        return -1;
    // Comes before the half-day share: a Gleittag credits 0 whether whole or half, while "Urlaub
    // (halber Tag)" gives 0.5.
    if (job == flexDay())
        return 0;
    return halfDay ? 0.5 : 1;
}
