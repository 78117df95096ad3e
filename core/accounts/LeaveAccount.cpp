#include "LeaveAccount.h"

#include "AbsenceKind.h"
#include "LogRows.h"

#include <algorithm>
#include <cmath>

namespace {
const int jobColumn = 4;

// A start on the 1st counts its own month; a later start only the months that begin after it.
int fullMonthsFrom(const QDate& start)
{
    return start.day() == 1 ? 13 - start.month() : 12 - start.month();
}
} // namespace

LeaveAccount::LeaveAccount(const DayTargets& targets, const QString& dayHours, const LeavePolicy& policy,
                           const DayRule& rule)
    : targets(targets)
    , dayHours(dayHours)
    , policy(policy)
    , rule(rule)
{
}

void LeaveAccount::addRecords(const LogRows& rows)
{
    LogRows::FieldBuffer job;
    for (int row = 0; row < rows.rowCount(); ++row)
        addRecord(rule.entry(rows, row).day, rows.fieldView(row, jobColumn, job));
}

void LeaveAccount::addRecord(const QDate& day, QStringView job)
{
    if (!day.isValid())
        return;
    if (firstYear == 0 || day.year() < firstYear)
        firstYear = day.year();
    const AbsenceKind::Kind kind = AbsenceKind::of(job);
    if (kind != AbsenceKind::Kind::Leave && kind != AbsenceKind::Kind::HalfLeave && kind != AbsenceKind::Kind::Sick)
        return;
    forgetCarriesFrom(day.year());
    Marks& marked = marks[day.toJulianDay()];
    if (kind == AbsenceKind::Kind::Sick)
        marked.sick = true;
    else
        marked.leaveHalves = std::min(2, marked.leaveHalves + (kind == AbsenceKind::Kind::Leave ? 2 : 1));
}

void LeaveAccount::forgetCarriesFrom(int year)
{
    if (year - carriedFrom < int(carriedOut.size()))
        carriedOut.resize(size_t(std::max(0, year - carriedFrom)));
}

LeaveAccount::Day LeaveAccount::day(const QDate& date) const
{
    const auto it = marks.find(date.toJulianDay());
    if (it == marks.end() || !targets.isWorkingDay(date, dayHours))
        return {};
    if (it->second.sick)
        return {0, true};
    return {it->second.leaveHalves / 2.0, false};
}

double LeaveAccount::legalMinimum(int year) const
{
    // Each weekday as the plan has it on the year's first such day that is no holiday.
    int workingDays = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        QDate date = QDate(year, 1, 1).addDays((weekday - QDate(year, 1, 1).dayOfWeek() + 7) % 7);
        while (targets.isHoliday(date) && date.year() == year)
            date = date.addDays(7);
        workingDays += targets.isWorkingDay(date, dayHours) ? 1 : 0;
    }
    return 4.0 * workingDays;
}

double LeaveAccount::fullEntitlement(int year) const
{
    return policy.periodDays(year).value_or(legalMinimum(year));
}

double LeaveAccount::entitlement(int year) const
{
    const QDate start = policy.employedSince;
    if (!start.isValid() || year > start.year())
        return fullEntitlement(year);
    if (year < start.year())
        return 0;
    // Six months of employment within the year earn the whole year.
    if (start <= QDate(year, 7, 1))
        return fullEntitlement(year);
    const double days = fullEntitlement(year) * fullMonthsFrom(start) / 12.0;
    // A fraction of at least half a day becomes a whole day; a smaller one is kept as it is.
    return days - std::floor(days) >= 0.5 ? std::ceil(days) : days;
}

LeaveYear LeaveAccount::year(int year, const QDate& today) const
{
    const int first =
        std::max(firstYear == 0 ? year : firstYear, policy.employedSince.isValid() ? policy.employedSince.year() : 0);
    const int from = std::min(first, year);
    if (carriedFrom != from) {
        carriedOut.clear();
        carriedFrom = from;
    }
    // A year that ended before today hands on the same rest at every later question: its leave is
    // all taken and its carry's expiry, within the year, has passed.
    const int ended = std::min(year, today.year()) - from;
    const int known = std::clamp(ended, 0, int(carriedOut.size()));
    double carried = known > 0 ? carriedOut[size_t(known - 1)] : 0;
    LeaveYear result;
    for (int y = from + known; y <= year; ++y) {
        result = LeaveYear();
        result.year = y;
        result.entitlement = entitlement(y);
        result.carriedIn = carried;
        // What a year hands on is its rest at its end, after its own expiry, whatever today is.
        countYear(result, y < year ? std::max(today, QDate(y, 12, 31)) : today);
        carried = std::max(0.0, result.left());
        if (y - from < ended && y - from == int(carriedOut.size()))
            carriedOut.push_back(carried);
    }
    return result;
}

void LeaveAccount::countYear(LeaveYear& year, const QDate& today) const
{
    if (!policy.carryKept)
        year.carryExpiry = policy.expiryIn(year.year);
    double carryUsed = 0;
    const auto begin = marks.lower_bound(QDate(year.year, 1, 1).toJulianDay());
    const auto end = marks.upper_bound(QDate(year.year, 12, 31).toJulianDay());
    for (auto it = begin; it != end; ++it) {
        const QDate date = QDate::fromJulianDay(it->first);
        const Day counted = day(date);
        year.sickDays += counted.sick ? 1 : 0;
        (date <= today ? year.taken : year.planned) += counted.leave;
        // Leave up to the expiry date uses the carried days first.
        if (!year.carryExpiry.isValid() || date <= year.carryExpiry)
            carryUsed = std::min(year.carriedIn, carryUsed + counted.leave);
    }
    year.carryExpiryPassed = year.carryExpiry.isValid() && today > year.carryExpiry;
    if (year.carryExpiryPassed)
        year.carryExpired = year.carriedIn - carryUsed;
}
