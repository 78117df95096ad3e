#include "WorkDay.h"

#include "AbsenceKind.h"
#include "LegalBreaks.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double oneSixtieth = 1.0 / 60.0;
} // namespace

WorkDay::WorkDay(bool legalBreaks)
    : breaksOn(legalBreaks)
{
}

void WorkDay::addStint(qint64 comeMsecs, qint64 goMsecs)
{
    stints.push_back({comeMsecs, std::max(comeMsecs, goMsecs)});
}

void WorkDay::addEntry(const DayRule::Entry& entry, QStringView job, const QTimeZone& zone)
{
    if (entry.isStint()) {
        const qint64 come = entry.come(zone).toMSecsSinceEpoch();
        addStint(come, come + entry.presentSeconds(zone) * 1000);
        return;
    }
    const double credit = entry.comeSeconds < 0 && entry.goSeconds < 0 ? AbsenceKind::creditOf(job) : -1;
    if (credit >= 0)
        addCredit(credit);
    else
        addMinutes(entry.overtimeMinutes);
}

void WorkDay::addCredit(double shareOfTarget)
{
    credits += shareOfTarget;
    anyAbsence = true;
}

void WorkDay::addMinutes(qint64 minutes)
{
    others += minutes;
}

std::vector<WorkDay::Stint> WorkDay::sortedStints() const
{
    std::vector<Stint> sorted = stints;
    std::sort(sorted.begin(), sorted.end(), [](const Stint& a, const Stint& b) { return a.come < b.come; });
    return sorted;
}

qint64 WorkDay::workedSeconds() const
{
    qint64 seconds = 0;
    // Each stint in whole seconds, as the clock shows a running one.
    for (const Stint& stint : stints)
        seconds += (stint.go - stint.come) / 1000;
    return seconds;
}

qint64 WorkDay::breakSeconds() const
{
    qint64 taken = 0;
    for (const Break& gap : breaks())
        taken += (gap.to - gap.from) / 1000;
    return taken;
}

QList<WorkDay::Break> WorkDay::breaks() const
{
    const std::vector<Stint> sorted = sortedStints();
    QList<Break> gaps;
    for (size_t i = 1; i < sorted.size(); ++i) {
        if ((sorted[i].come - sorted[i - 1].go) / 1000 >= LegalBreaks::shortestBreak)
            gaps.append({sorted[i - 1].go, sorted[i].come});
    }
    return gaps;
}

qint64 WorkDay::countedSeconds() const
{
    const qint64 worked = workedSeconds();
    return breaksOn ? LegalBreaks::counted(worked, breakSeconds()) : worked;
}

double WorkDay::workedMinutes() const
{
    return double(workedSeconds()) * oneSixtieth;
}

double WorkDay::doneMinutes(double targetMinutes) const
{
    return double(countedSeconds()) * oneSixtieth + credits * targetMinutes + double(others);
}

double WorkDay::overtimeMinutes(double targetMinutes) const
{
    return doneMinutes(targetMinutes) - (chargesTarget() ? targetMinutes : 0);
}

qint64 WorkDay::secondsUntilDone(double targetMinutes, double wantedMinutes) const
{
    const double missing = wantedMinutes - (credits * targetMinutes + double(others));
    const qint64 wanted = qint64(std::ceil(missing * 60));
    const qint64 taken = breakSeconds();
    const qint64 work = breaksOn ? LegalBreaks::workFor(wanted, taken) : std::max<qint64>(0, wanted);
    return std::max<qint64>(0, work - workedSeconds());
}

double WorkDay::share(double overtimeAfter, bool firstOfDay, qint64 recordedBefore)
{
    if (firstOfDay)
        return overtimeAfter;
    // Whole minutes, as the record writes them, so that the day's records add up to the day exactly.
    return std::trunc(overtimeAfter) - double(recordedBefore);
}

double WorkDay::chargedTarget(const Record& first, const QTimeZone& zone, bool legalBreaks)
{
    WorkDay alone(legalBreaks);
    alone.addEntry(first.entry, first.job, zone);
    // The record's overtime is its day's cut to whole minutes towards zero: the target lies within
    // a minute of done less overtime, above it for a short day, below it for a long one.
    const double implied = alone.doneMinutes(0) - double(first.entry.overtimeMinutes);
    const qint64 overtime = first.entry.overtimeMinutes;
    return overtime < 0 ? std::ceil(implied) : overtime > 0 ? std::floor(implied) : std::round(implied);
}

double WorkDay::recordedTarget(const QList<Record>& records, const QTimeZone& zone, bool legalBreaks)
{
    WorkDay day(legalBreaks);
    qint64 recorded = 0;
    for (const Record& record : records) {
        day.addEntry(record.entry, record.job, zone);
        recorded += record.entry.overtimeMinutes;
    }
    // The day's overtime falls by the part of the target that its absences do not credit; a day
    // credited whole owes none, and any target gives its overtime.
    const double perMinute = day.overtimeMinutes(0) - day.overtimeMinutes(1);
    if (perMinute <= 0)
        return 0;
    const double implied = (day.overtimeMinutes(0) - double(recorded)) / perMinute;
    return recorded < 0 ? std::ceil(implied) : recorded > 0 ? std::floor(implied) : std::round(implied);
}

QList<qint64> WorkDay::shares(const QList<Record>& records, const QTimeZone& zone, double targetMinutes,
                              bool legalBreaks)
{
    QList<qint64> result;
    WorkDay day(legalBreaks);
    qint64 before = 0;
    for (const Record& record : records) {
        day.addEntry(record.entry, record.job, zone);
        const qint64 after = qint64(std::trunc(day.overtimeMinutes(targetMinutes)));
        result << after - before;
        before = after;
    }
    return result;
}
