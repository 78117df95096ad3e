/*
 * Holds the limits as one constant table and answers lookups by scanning it. The table is built at
 * the first call and lives until the program ends, so the returned row pointers can be kept, as
 * WorkdayNotices does for a stint. Breaks have several rows for one profile and need breaksFor or
 * breakSteps, since find stops at the first match.
 */
#include "LawRules.h"

#include <algorithm>

namespace {
using Profile = ProtectionProfiles::Profile;
using Kind = LawRules::Kind;

// Minutes in an hour, so that 4 * hours + 30 in a row reads as 4:30 and stores 270.
constexpr int hours = 60;
} // namespace

const std::vector<LawRules::Rule>& LawRules::table()
{
    // The numbers after the paragraph fill limit, threshold, from and until in that order; those
    // left out stay 0. Their units depend on the kind: an average row holds 480 minutes over 24
    // weeks. A window such as 1380 to 360 ends at a smaller number than it starts with, because it
    // runs over midnight.
    static const std::vector<Rule> rules{
        // Arbeitszeitgesetz
        {Profile::Adults, Kind::DailyMaximum, u"§ 3 ArbZG", 10 * hours},
        {Profile::Adults, Kind::Average, u"§ 3 ArbZG", 8 * hours, 24},
        {Profile::Adults, Kind::Breaks, u"§ 4 ArbZG", 30, 6 * hours},
        {Profile::Adults, Kind::Breaks, u"§ 4 ArbZG", 45, 9 * hours},
        {Profile::Adults, Kind::InARow, u"§ 4 ArbZG", 6 * hours},
        {Profile::Adults, Kind::Rest, u"§ 5 ArbZG", 11 * hours},
        {Profile::Adults, Kind::NightWorker, u"§ 6 ArbZG", 48, 2 * hours, 23 * hours, 6 * hours},
        {Profile::Adults, Kind::SundayWork, u"§ 9 ArbZG", 0},
        {Profile::Adults, Kind::HolidayWork, u"§ 9 ArbZG", 0},
        {Profile::Adults, Kind::FreeSundays, u"§ 11 ArbZG", 15},
        {Profile::Adults, Kind::SundayReplacement, u"§ 11 ArbZG", 14},
        {Profile::Adults, Kind::HolidayReplacement, u"§ 11 ArbZG", 56},
        // Jugendarbeitsschutzgesetz, which takes the place of the working-time law
        {Profile::Young, Kind::DailyMaximum, u"§ 8 JArbSchG", 8 * hours},
        {Profile::Young, Kind::WeeklyMaximum, u"§ 8 JArbSchG", 40 * hours},
        {Profile::Young, Kind::Breaks, u"§ 11 JArbSchG", 30, 4 * hours + 30},
        {Profile::Young, Kind::Breaks, u"§ 11 JArbSchG", 60, 6 * hours},
        {Profile::Young, Kind::InARow, u"§ 11 JArbSchG", 4 * hours + 30},
        {Profile::Young, Kind::Rest, u"§ 13 JArbSchG", 12 * hours},
        {Profile::Young, Kind::NightWork, u"§ 14 JArbSchG", 0, 0, 20 * hours, 6 * hours},
        {Profile::Young, Kind::WorkingDays, u"§ 15 JArbSchG", 5},
        {Profile::Young, Kind::SaturdayWork, u"§ 16 JArbSchG", 0},
        {Profile::Young, Kind::SundayWork, u"§ 17 JArbSchG", 0},
        {Profile::Young, Kind::HolidayWork, u"§ 18 JArbSchG", 0},
        // Mutterschutzgesetz, on top of the working-time law where it is stricter
        {Profile::Maternity, Kind::DailyMaximum, u"§ 4 MuSchG", 8 * hours + 30},
        {Profile::Maternity, Kind::DoubleWeekMaximum, u"§ 4 MuSchG", 90 * hours},
        {Profile::Maternity, Kind::Average, u"§ 3 ArbZG", 8 * hours, 24},
        {Profile::Maternity, Kind::Breaks, u"§ 4 ArbZG", 30, 6 * hours},
        {Profile::Maternity, Kind::Breaks, u"§ 4 ArbZG", 45, 9 * hours},
        {Profile::Maternity, Kind::InARow, u"§ 4 ArbZG", 6 * hours},
        {Profile::Maternity, Kind::Rest, u"§ 4 MuSchG", 11 * hours},
        {Profile::Maternity, Kind::NightWork, u"§ 5 MuSchG", 0, 0, 20 * hours, 6 * hours},
        {Profile::Maternity, Kind::SundayWork, u"§ 6 MuSchG", 0},
        {Profile::Maternity, Kind::HolidayWork, u"§ 6 MuSchG", 0},
        {Profile::Maternity, Kind::FreeSundays, u"§ 11 ArbZG", 15},
        {Profile::Maternity, Kind::SundayReplacement, u"§ 11 ArbZG", 14},
        {Profile::Maternity, Kind::HolidayReplacement, u"§ 11 ArbZG", 56},
    };
    return rules;
}

const LawRules::Rule* LawRules::find(Profile profile, Kind kind)
{
    for (const Rule& rule : table()) {
        if (rule.profile == profile && rule.kind == kind)
            return &rule;
    }
    return nullptr;
}

std::vector<const LawRules::Rule*> LawRules::breakSteps(Profile profile)
{
    std::vector<const Rule*> steps;
    for (const Rule& rule : table()) {
        if (rule.profile == profile && rule.kind == Kind::Breaks)
            steps.push_back(&rule);
    }
    // WorkdayNotices takes the first and the last element as the lowest and the highest step, so
    // the order must not hang on how the rows stand in the table.
    std::sort(steps.begin(), steps.end(), [](const Rule* a, const Rule* b) { return a->threshold < b->threshold; });
    return steps;
}

const LawRules::Rule* LawRules::breaksFor(Profile profile, qint64 workMinutes)
{
    const Rule* step = nullptr;
    for (const Rule& rule : table()) {
        // The comparison with the threshold is strict: for adults 540 minutes still give the
        // 30-minute row, 541 the 45-minute row, and 360 or less leave no step.
        if (rule.profile == profile && rule.kind == Kind::Breaks && workMinutes > rule.threshold &&
            (!step || rule.threshold > step->threshold))
            step = &rule;
    }
    return step;
}
