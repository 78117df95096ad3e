#pragma once

#include <QDate>
#include <QDateTime>

#include <set>
#include <vector>

class LogRows;
class QTimeZone;

// Decides when the user gets a word during the working day: the target reached, the automatic stop
// coming, and the hints of the working-time law (Arbeitszeitgesetz): the rest period of 11 hours
// (section 5), breaks of 30 and 45 minutes after 6 and 9 hours (section 4) and the daily maximum of
// 10 hours (section 3). A day can have several records (Geht for a break, Kommt again); the work
// time is their sum with the running stint, the breaks are the gaps between them. Each notice comes
// once: the target and the automatic stop once per stint, the law's hints once per day.
class WorkdayNotices {
public:
    enum class Notice { TargetReached, AutoStopSoon, RestPeriod, BreakAfterSix, BreakAfterNine, DailyMaximum };

    struct Stint {
        QDateTime come;
        QDateTime go;
    };

    // The log's records as stints in the given zone; a Geht earlier than its Kommt ended a night shift
    // that began the day before. Records without a readable date and times are left out.
    static std::vector<Stint> stints(const LogRows& rows, const QTimeZone& zone);

    void setLawHints(bool enabled) { lawHints = enabled; }

    // A stint begins at `come` (Kommt, or the day resumed at a start); recorded holds the log's stints.
    // The day's first stint is checked against the rest period since an earlier day's last Geht.
    std::vector<Notice> begin(const std::vector<Stint>& recorded, const QDateTime& come);
    // Every second while the clock runs: what is due now and was not said before.
    std::vector<Notice> tick(double elapsedMinutes, bool targetReached, double autoStopMinutes);

    static constexpr int restPeriodMinutes = 11 * 60;
    static constexpr int autoStopWarningMinutes = 15;
    // Shorter gaps are no break in the law's sense.
    static constexpr int shortestBreakMinutes = 15;

private:
    void once(Notice notice, bool due, std::vector<Notice>& out);

    bool lawHints = true;
    QDate day;
    double earlierWorkMinutes = 0;
    double breakMinutes = 0;
    bool started = false;
    std::set<Notice> said;
};
