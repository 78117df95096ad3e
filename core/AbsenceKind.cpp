/*
 * Holds the absence texts and tells how much of a day a job text credits: 1, 0.5, 0 for a
 * Gleittag, or -1 for a job that is no absence.
 */
#include "AbsenceKind.h"

QStringList AbsenceKind::kinds()
{
    return {tr("Urlaub"), tr("Krank"), tr("Feiertag"), flexDay(), tr("Dienstreise"), tr("Sonstiges")};
}

QString AbsenceKind::flexDay()
{
    return tr("Gleittag");
}

QString AbsenceKind::halfDaySuffix()
{
    return tr(" (halber Tag)");
}

double AbsenceKind::creditOf(QStringView job)
{
    job = job.trimmed();
    const QString half = halfDaySuffix();
    const bool halfDay = job.endsWith(half);
    if (halfDay)
        job.chop(half.size());
    // The suffix is off by now, so "Urlaub (halber Tag)" is found as "Urlaub" and gives 0.5.
    const QStringList all = kinds();
    if (!all.contains(job))
        return -1;
    if (job == flexDay())
        return 0;
    return halfDay ? 0.5 : 1;
}
