/*
 * Decides which notices fall due while a stint runs and hands each one out once a stint or once a
 * day. The start of a stint fixes what stays the same during it: the day, its limits, the work
 * done earlier and the breaks taken. Each tick adds the elapsed minutes and compares the sum with
 * the windows from rules, and nextDueMinutes reads the same windows to tell when the next one
 * opens. The law's windows appear only after begin has looked up the limits.
 */
#include "WorkdayNotices.h"

#include "LogRows.h"
#include "WorkDay.h"

#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace {
double minutesBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.secsTo(to)) / 60.0;
}
} // namespace

std::vector<WorkdayNotices::Stint> WorkdayNotices::stints(const LogRows& rows, const QTimeZone& zone,
                                                          const DayRule& rule)
{
    std::vector<Stint> result;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const DayRule::Entry entry = rule.entry(rows, row);
        if (entry.isStint())
            result.push_back({entry.come(zone), entry.go(zone), entry.day});
    }
    return result;
}

std::vector<WorkdayNotices::Notice> WorkdayNotices::begin(const std::vector<Stint>& recorded, const QDateTime& come,
                                                          const QDate& stintDay)
{
    const QDate thisDay = stintDay.isValid() ? stintDay : come.date();
    if (thisDay != day) {
        day = thisDay;
        said.clear();
    }
    limits = limitsOn(day);
    // These two can be said again in each stint, while the law's notices stay silent for the rest
    // of the day once given.
    said.erase(Notice::TargetReached);
    said.erase(Notice::AutoStopSoon);
    started = true;

    std::vector<Stint> today;
    QDateTime lastGo;
    for (const Stint& stint : recorded) {
        // Stints that end after this start are neither earlier work nor the end of a rest before
        // it.
        if (stint.go > come)
            continue;
        // A break within the day is no rest period: that counts from the end of an earlier day's work.
        if (stint.day < day && (!lastGo.isValid() || stint.go > lastGo))
            lastGo = stint.go;
        if (stint.day == day)
            today.push_back(stint);
    }
    // The breaks as the day counts them: gaps of a quarter of an hour or more, up to this stint.
    WorkDay work;
    for (const Stint& stint : today)
        work.addStint(stint.come.toMSecsSinceEpoch(), stint.go.toMSecsSinceEpoch());
    earlierWorkMinutes = work.workedMinutes();
    // A stint of no length at the start closes the last gap, so that the pause just ended can
    // count as a break too.
    work.addStint(come.toMSecsSinceEpoch(), come.toMSecsSinceEpoch());
    breakMinutes = double(work.breakSeconds()) / 60.0;

    std::vector<Notice> out;
    // With 11 hours of rest required, an end at 22:00 and a start at 07:40 leave 580 of 660
    // minutes, so the notice is due.
    const LawRules::Rule* rest = ruleOf(Notice::RestPeriod);
    if (today.empty() && lawHints && lastGo.isValid() && rest)
        once(Notice::RestPeriod, minutesBetween(lastGo, come) < rest->limit, out);
    return out;
}

std::vector<WorkdayNotices::Notice> WorkdayNotices::tick(double elapsedMinutes, bool targetReached,
                                                         double autoStopMinutes)
{
    std::vector<Notice> out;
    const double work = earlierWorkMinutes + elapsedMinutes;
    once(Notice::TargetReached, targetReached, out);
    for (const Rule& rule : rules(autoStopMinutes))
        once(rule.notice, rule.applies && work >= rule.fromWork && work < rule.untilWork, out);
    return out;
}

double WorkdayNotices::nextDueMinutes(double elapsedMinutes, double autoStopMinutes) const
{
    double next = -1;
    for (const Rule& rule : rules(autoStopMinutes)) {
        // Work of the day is turned into minutes of this stint: with 240 minutes worked earlier,
        // the 360 mark comes at 120. A mark already reached is left to tick.
        const double at = rule.fromWork - earlierWorkMinutes;
        if (rule.applies && pending(rule.notice) && at > elapsedMinutes && (next < 0 || at < next))
            next = at;
    }
    return next;
}

// The notices that come with the day's work, in the order they are said when several fall due.
std::vector<WorkdayNotices::Rule> WorkdayNotices::rules(double autoStopMinutes) const
{
    std::vector<Rule> result{{Notice::AutoStopSoon, autoStopMinutes - autoStopWarningMinutes, autoStopMinutes,
                              autoStopMinutes > autoStopWarningMinutes}};
    if (!lawHints || !started)
        return result;
    // For adults the windows meet: 360 to 540, 540 to 600, then 600 without end. A first tick at
    // 550 minutes therefore gives the nine-hour notice without the six-hour one. A break of 35
    // minutes silences the six-hour notice but not the nine-hour one, which asks for 45.
    const LawRules::Rule* maximum = ruleOf(Notice::DailyMaximum);
    const LawRules::Rule* second = ruleOf(Notice::BreakAfterNine);
    const LawRules::Rule* first = ruleOf(Notice::BreakAfterSix);
    const double never = std::numeric_limits<double>::infinity();
    if (maximum)
        result.push_back({Notice::DailyMaximum, double(maximum->limit), never, true});
    if (second)
        result.push_back({Notice::BreakAfterNine, double(second->threshold), maximum ? maximum->limit : never,
                          breakMinutes < second->limit});
    if (first)
        result.push_back({Notice::BreakAfterSix, double(first->threshold), second ? second->threshold : never,
                          breakMinutes < first->limit});
    return result;
}

const LawRules::Rule* WorkdayNotices::ruleOf(Notice notice) const
{
    switch (notice) {
    case Notice::RestPeriod:
        return limits.rest;
    case Notice::DailyMaximum:
        return limits.maximum;
    case Notice::BreakAfterSix:
        return limits.firstBreak;
    case Notice::BreakAfterNine:
        return limits.secondBreak;
    case Notice::TargetReached:
    case Notice::AutoStopSoon:
        break;
    }
    return nullptr;
}

// Looked up once a stint, not at every tick.
WorkdayNotices::Limits WorkdayNotices::limitsOn(const QDate& date) const
{
    const ProtectionProfiles::Profile profile = profiles.at(date);
    const std::vector<const LawRules::Rule*> steps = LawRules::breakSteps(profile);
    // With a single step the second stays null, and rules then leaves the first step's window
    // open-ended.
    return {LawRules::find(profile, LawRules::Kind::Rest), LawRules::find(profile, LawRules::Kind::DailyMaximum),
            steps.empty() ? nullptr : steps.front(), steps.size() < 2 ? nullptr : steps.back()};
}

void WorkdayNotices::once(Notice notice, bool due, std::vector<Notice>& out)
{
    // The insert runs only when the notice is due; otherwise an early tick would mark it as said
    // before its time.
    if (due && said.insert(notice).second)
        out.push_back(notice);
}
