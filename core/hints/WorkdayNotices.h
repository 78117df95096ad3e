#pragma once

#include <QDate>
#include <QDateTime>

#include "DayRule.h"
#include "LawRules.h"
#include "ProtectionProfiles.h"

#include <set>
#include <vector>

class LogRows;
class QTimeZone;

// Decides when the user gets a word during the working day: the target reached, the automatic stop
// coming, and the hints of the protective law of the day's profile, from the law check's table: for
// adults the rest period of 11 hours, breaks of 30 and 45 minutes after 6 and 9 hours and the daily
// maximum of 10 hours; for young workers and expectant mothers their own limits. A day can have several records (Geht
// for a break, Kommt again); the work time is their sum with the running stint, the breaks are the gaps between them.
// Each notice comes once: the target and the automatic stop once per stint, the law's hints once per day.
class WorkdayNotices {
public:
    enum class Notice { TargetReached, AutoStopSoon, RestPeriod, BreakAfterSix, BreakAfterNine, DailyMaximum };

    struct Stint {
        QDateTime come;
        QDateTime go;
        // The working day it belongs to, by the day rule.
        QDate day;
    };

    // The log's records as stints in the given zone, each on its day by the day rule. Records
    // without a readable date and times are left out.
    static std::vector<Stint> stints(const LogRows& rows, const QTimeZone& zone, const DayRule& rule = DayRule());

    void setLawHints(bool enabled) { lawHints = enabled; }
    void setProfiles(const ProtectionProfiles& profiles) { this->profiles = profiles; }
    // The table's row behind a hint of the law on the day begun last, for its text; nullptr for
    // the other notices and for a rule the day's profile does not have.
    const LawRules::Rule* ruleOf(Notice notice) const;

    // A stint of `day` begins at `come` (Kommt, or the day resumed at a start); recorded holds the
    // log's stints; without a day, the stint belongs to its arrival's date. The day's first stint is
    // checked against the rest period since an earlier day's last Geht.
    std::vector<Notice> begin(const std::vector<Stint>& recorded, const QDateTime& come, const QDate& day = {});
    // Every second while the clock runs, with the running stint's minutes: what is due now and was
    // not said before. The automatic stop counts the whole day's work, as the clock does.
    std::vector<Notice> tick(double elapsedMinutes, bool targetReached, double autoStopMinutes);
    // The stint's elapsed minutes at which the next notice not said yet falls due (the target aside,
    // which the work clock tells); negative when none will.
    double nextDueMinutes(double elapsedMinutes, double autoStopMinutes) const;

    static constexpr int autoStopWarningMinutes = 15;

private:
    // Due while the day's work is from fromWork to before untilWork, where it applies at all.
    struct Rule {
        Notice notice;
        double fromWork;
        double untilWork;
        bool applies;
    };
    std::vector<Rule> rules(double autoStopMinutes) const;
    // The table's rows for the hints on one date, by its profile.
    struct Limits {
        const LawRules::Rule* rest = nullptr;
        const LawRules::Rule* maximum = nullptr;
        const LawRules::Rule* firstBreak = nullptr;
        const LawRules::Rule* secondBreak = nullptr;
    };
    Limits limitsOn(const QDate& date) const;
    void once(Notice notice, bool due, std::vector<Notice>& out);
    bool pending(Notice notice) const { return said.count(notice) == 0; }

    bool lawHints = true;
    ProtectionProfiles profiles;
    Limits limits;
    QDate day;
    double earlierWorkMinutes = 0;
    double breakMinutes = 0;
    bool started = false;
    std::set<Notice> said;
};
