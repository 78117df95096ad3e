#pragma once

#include "ProtectionProfiles.h"

#include <QStringView>

#include <vector>

// The limits of the protective laws as one table, each row with the paragraph it comes from, so
// that a change of the law is a change of one row. A profile without a row for a kind of rule is
// not checked for it. Durations are minutes, windows minutes of the day.
class LawRules {
public:
    enum class Kind {
        // More than `limit` of work on one day.
        DailyMaximum,
        // Over `threshold` weeks, Monday to Saturday, more than `limit` a day on average.
        Average,
        // More than `limit` in a calendar week, or in two of them.
        WeeklyMaximum,
        DoubleWeekMaximum,
        // Less than `limit` of breaks on a day of more than `threshold` of work (one row a step).
        Breaks,
        // More than `limit` of work without a break.
        InARow,
        // Less than `limit` between one day's end of work and the next day's start.
        Rest,
        // Days with more than `threshold` of work between `from` and `until`; `limit` of them in a
        // year make a night worker.
        NightWorker,
        // Any work between `from` and `until`.
        NightWork,
        SaturdayWork,
        SundayWork,
        HolidayWork,
        // Fewer than `limit` Sundays without work in a calendar year.
        FreeSundays,
        // No weekday without work within `limit` days after work on a Sunday, or on a public
        // holiday on a weekday.
        SundayReplacement,
        HolidayReplacement,
        // More than `limit` days with work in a calendar week.
        WorkingDays,
    };

    struct Rule {
        ProtectionProfiles::Profile profile;
        Kind kind;
        QStringView paragraph;
        int limit;
        int threshold = 0;
        int from = 0;
        int until = 0;
    };

    static const std::vector<Rule>& table();
    // The profile's row of the kind, or nullptr when the profile has none.
    static const Rule* find(ProtectionProfiles::Profile profile, Kind kind);
    // The step of the breaks rule for this much work (the highest one it exceeds), or nullptr.
    static const Rule* breaksFor(ProtectionProfiles::Profile profile, qint64 workMinutes);
    // The steps of the breaks rule, the smallest amount of work first.
    static std::vector<const Rule*> breakSteps(ProtectionProfiles::Profile profile);
};
