/*
 * Turns log records and the running stint into notices that are due. stints() reads the records,
 * begin() sums the day's earlier work and breaks, and tick() adds the running time to those sums
 * and compares the result with the limits. The set of notices already said is shared by begin()
 * and tick(), so begin() has to run at each new stint to reset it and refresh the sums.
 */
#include "WorkdayNotices.h"

#include "LogRows.h"

#include <QTimeZone>

#include <algorithm>

namespace {
QTime timeOf(QStringView text)
{
    const QTime withSeconds = QTime::fromString(text.toString(), QStringLiteral("hh:mm:ss"));
    return withSeconds.isValid() ? withSeconds : QTime::fromString(text.toString(), QStringLiteral("hh:mm"));
}

double minutesBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.secsTo(to)) / 60.0;
}
} // namespace

std::vector<WorkdayNotices::Stint> WorkdayNotices::stints(const LogRows& rows, const QTimeZone& zone)
{
    std::vector<Stint> result;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // The date field starts with dd.MM.yyyy; a weekday in any language may follow.
        const QDate date = QDate::fromString(rows.field(row, 0).left(10), QStringLiteral("dd.MM.yyyy"));
        const QTime come = timeOf(rows.field(row, 1));
        const QTime go = timeOf(rows.field(row, 2));
        if (!date.isValid() || !come.isValid() || !go.isValid())
            continue;
        // The record carries the date of the Geht: 22:00 to 06:00 dated the 2nd began on the 1st.
        const QDate comeDate = come > go ? date.addDays(-1) : date;
        result.push_back({QDateTime(comeDate, come, zone), QDateTime(date, go, zone)});
    }
    return result;
}

std::vector<WorkdayNotices::Notice> WorkdayNotices::begin(const std::vector<Stint>& recorded, const QDateTime& come)
{
    // The day is the date of the arrival, so a stint that runs past midnight does not get the
    // law's hints again.
    if (come.date() != day) {
        day = come.date();
        said.clear();
    }
    said.erase(Notice::TargetReached);
    said.erase(Notice::AutoStopSoon);
    started = true;

    std::vector<Stint> today;
    QDateTime lastGo;
    for (const Stint& stint : recorded) {
        // A record that ends after this arrival overlaps the running stint and would count work
        // twice.
        if (stint.go > come)
            continue;
        // A break within the day is no rest period: that counts from the end of an earlier day's work.
        if (stint.come.date() < day && (!lastGo.isValid() || stint.go > lastGo))
            lastGo = stint.go;
        if (stint.come.date() == day)
            today.push_back(stint);
    }
    // Gaps are taken between neighbours, so the stints must be in order of arrival.
    std::sort(today.begin(), today.end(), [](const Stint& a, const Stint& b) { return a.come < b.come; });
    earlierWorkMinutes = 0;
    breakMinutes = 0;
    for (size_t i = 0; i < today.size(); ++i) {
        earlierWorkMinutes += minutesBetween(today[i].come, today[i].go);
        // The last gap reaches to the new arrival. With 08:00 to 12:00 recorded and a return at
        // 12:30, work is 240 minutes and the break 30.
        const QDateTime next = i + 1 < today.size() ? today[i + 1].come : come;
        const double gap = minutesBetween(today[i].go, next);
        if (gap >= shortestBreakMinutes)
            breakMinutes += gap;
    }

    std::vector<Notice> out;
    // An earlier Geht at 22:00 and an arrival at 08:00 are 600 minutes apart, below 660, so the
    // notice is due.
    if (today.empty() && lawHints && lastGo.isValid())
        once(Notice::RestPeriod, minutesBetween(lastGo, come) < restPeriodMinutes, out);
    return out;
}

std::vector<WorkdayNotices::Notice> WorkdayNotices::tick(double elapsedMinutes, bool targetReached,
                                                         double autoStopMinutes)
{
    std::vector<Notice> out;
    once(Notice::TargetReached, targetReached, out);
    // With a limit of 600 minutes the warning is due from 585 up to 600; a limit of 15 or less
    // gives none.
    once(Notice::AutoStopSoon,
         autoStopMinutes > autoStopWarningMinutes && elapsedMinutes >= autoStopMinutes - autoStopWarningMinutes &&
             elapsedMinutes < autoStopMinutes,
         out);
    if (!lawHints || !started)
        return out;
    const double work = earlierWorkMinutes + elapsedMinutes;
    // The three ranges do not overlap, so a day resumed at 9.5 hours gets the nine-hour hint
    // without the six-hour one.
    once(Notice::DailyMaximum, work >= 10 * 60, out);
    once(Notice::BreakAfterNine, work >= 9 * 60 && work < 10 * 60 && breakMinutes < 45, out);
    once(Notice::BreakAfterSix, work >= 6 * 60 && work < 9 * 60 && breakMinutes < 30, out);
    return out;
}

void WorkdayNotices::once(Notice notice, bool due, std::vector<Notice>& out)
{
    // Testing due first matters: otherwise a notice would be marked as said before its time.
    if (due && said.insert(notice).second)
        out.push_back(notice);
}
