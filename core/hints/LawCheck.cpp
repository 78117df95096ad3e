/*
 * Judges the logged days against the limits of the working-time rules and returns dated findings.
 * The asked range is first widened to the days its rules look at; a Period over that span then
 * reads the rows into items and condenses them to one set of facts per calendar day. The day,
 * week, replacement and year checks run on these finished facts and change nothing in them, so
 * their order matters only for findings of the same date. Limits come from the protection profile
 * in force on a day, which may change within the range. Real moments measure work and rest, while
 * wall-clock seconds measure night work.
 */
#include "LawCheck.h"

#include "AbsenceKind.h"
#include "LegalBreaks.h"
#include "LogRows.h"
#include "TimeStrings.h"
#include "WorkDay.h"

#include <algorithm>

namespace {
using Kind = LawRules::Kind;
using Profile = ProtectionProfiles::Profile;

constexpr int jobColumn = 4;
// The Julian day of 1 January 1970, which moment() subtracts to count days since the epoch.
constexpr qint64 unixEpochDay = 2440588;
constexpr int secondsPerDay = 24 * 3600;
// The days before a period that its rules look back on: the longest window, the 24 weeks.
constexpr int lookBack = 24 * 7;
// And after it: the longest wait for a replacement day off.
constexpr int lookAhead = 8 * 7;

QString hm(qint64 minutes)
{
    return minutesToTimeText(minutes);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Minute 1440 gives 00:00, since QTime wraps at midnight.
QString clockText(int minuteOfDay)
{
    return QTime(0, 0).addSecs(minuteOfDay * 60).toString(QStringLiteral("HH:mm"));
}

bool isWeekday(const QDate& date)
{
    // Saturday is a weekday here: it counts in the average's divisor and can serve as a
    // replacement day off.
    return date.dayOfWeek() != Qt::Sunday;
}

// Seconds of [begin, end) inside the nightly windows from..until (minutes of the day, across
// midnight), on the wall clock counted from the start of one date.
qint64 wallOverlap(qint64 begin, qint64 end, int from, int until)
{
    qint64 inside = 0;
    // Starts with the window that opened the evening before, which reaches into the first morning.
    // With a window from 23:00 to 06:00, a stint from 22:00 to 05:00 is 79200 to 104400; day 0
    // gives the window 82800 to 108000 and so 21600 seconds, and the other days give nothing.
    for (qint64 day = -1; day * secondsPerDay < end; ++day) {
        const qint64 windowBegin = day * secondsPerDay + qint64(from) * 60;
        const qint64 windowEnd = (day + 1) * secondsPerDay + qint64(until) * 60;
        // A window that misses the stint has a negative overlap, which must not reduce the sum.
        inside += std::max<qint64>(0, std::min(end, windowEnd) - std::max(begin, windowBegin));
    }
    return inside;
}
} // namespace

// What one day's records show, as the rules ask for it.
struct LawCheck::Facts {
    QDate date;
    Profile profile = Profile::Adults;
    bool holiday = false;
    QString holidayName;
    // Needs at least one whole second of work; stints of no length leave the day free.
    bool worked = false;
    qint64 countedSeconds = 0;
    // Gaps between stints that are long enough to be breaks, plus the legal deduction when that
    // setting is on.
    qint64 takenSeconds = 0;
    qint64 longestRunSeconds = 0;
    qint64 nightSeconds = 0;
    // Milliseconds since the epoch, like lastGo; both mean something only on a day with a stint.
    qint64 firstCome = 0;
    qint64 lastGo = 0;
    // From 0 to 1, the part of the day that leave or sickness takes out of the average's divisor.
    double off = 0;

    // Cut to whole minutes, so 600 minutes and 59 seconds do not exceed a limit of 600.
    qint64 counted() const { return countedSeconds / 60; }
};

// The facts of the days from first to last, and the findings of the days asked for.
class LawCheck::Period {
public:
    struct Item {
        // The Julian day the index files the row under, which can be earlier than the date in the
        // row.
        qint64 day;
        // Milliseconds since the epoch; a stint only.
        qint64 come = 0;
        qint64 go = 0;
        // Wall-clock seconds from the start of the come's date, for the night windows.
        int wallCome = 0;
        // Passes 86400 for a stint over midnight: a go at 05:00 is 104400, so that wallOverlap()
        // sees one unbroken span.
        int wallGo = 0;
        // Share of the day off for leave or sickness; -1 for a stint.
        double offShare = -1;
    };

    Period(const LawCheck& check, const QDate& first, const QDate& last);

    // Null outside the period. The checks that dereference the result without asking rely on
    // daysNeeded() having made the period wide enough.
    const Facts* at(const QDate& date) const
    {
        const qint64 index = date.toJulianDay() - firstDay;
        return index >= 0 && index < qint64(days.size()) ? &days[size_t(index)] : nullptr;
    }
    void checkDay(const Facts& day, QList<LawFinding>& out) const;
    void checkWeek(const QDate& sunday, const QDate& today, QList<LawFinding>& out) const;
    void checkYear(int year, const QDate& from, const QDate& to, QList<LawFinding>& out) const;
    void checkReplacements(const QDate& from, const QDate& to, const QDate& today, QList<LawFinding>& out) const;

private:
    static void add(QList<LawFinding>& out, const QDate& date, const LawRules::Rule& rule, const QString& text)
    {
        out.append({date, rule.kind, rule.paragraph.toString(), text});
    }
    qint64 workBetween(const QDate& first, const QDate& last, bool weekdaysOnly) const;
    std::vector<Item> itemsOf(const QDate& first, const QDate& last);
    // The day's work, breaks, longest run and first and last moment, from its stints.
    static void measure(Facts& day, const WorkDay& work, std::vector<const Item*>& stints);
    qint64 moment(const QDate& date, int seconds);

    // A reference, so the LawCheck has to outlive its Period.
    const LawCheck& check;
    // Each date's offset from UTC at its start and at its end, filled as the rows ask for them.
    std::vector<std::pair<int, int>> offsets;
    qint64 firstOffsetDay = 0;
    qint64 firstDay;
    std::vector<Facts> days;
};

LawCheck::LawCheck(const LogRows& rows, const DayIndex& index, const DayRule& rule, const QTimeZone& zone,
                   const Settings& settings)
    : rows(rows)
    , index(index)
    , rule(rule)
    , zone(zone)
    , settings(settings)
{
}

QString LawCheck::deductionNote()
{
    return tr("der Pausenabzug zählt als genommene Pause");
}

QString LawCheck::noneText()
{
    return tr("Keine Verstöße gegen das Arbeitszeitgesetz gefunden");
}

QString LawCheck::title()
{
    return tr("Prüfung");
}

// An invalid or reversed range gives an empty list.
QList<LawFinding> LawCheck::findings(const QDate& from, const QDate& to, const QDate& today) const
{
    QList<LawFinding> out;
    if (!from.isValid() || !to.isValid() || to < from)
        return out;
    const auto [first, last] = daysNeeded(from, to);
    const Period period(*this, first, last);
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        period.checkDay(*period.at(date), out);
        // A week is judged on its Sunday, so one that ends after the range yields no weekly
        // finding, while one that began before it does.
        if (date.dayOfWeek() == Qt::Sunday)
            period.checkWeek(date, today, out);
    }
    period.checkReplacements(from, to, today, out);
    for (int year = from.year(); year <= to.year(); ++year)
        period.checkYear(year, from, to, out);
    // Stable, so that findings of one date keep the order day, week, replacement, year in which
    // they were added.
    std::stable_sort(out.begin(), out.end(), [](const LawFinding& a, const LawFinding& b) { return a.date < b.date; });
    if (settings.legalBreaks) {
        const auto aboutBreaks = std::find_if(out.begin(), out.end(), [](const LawFinding& finding) {
            return finding.kind == Kind::Breaks || finding.kind == Kind::InARow;
        });
        // The note goes to the first such finding alone, which is the earliest because the list is
        // already sorted.
        if (aboutBreaks != out.end())
            aboutBreaks->text += QStringLiteral(" (") + deductionNote() + QLatin1Char(')');
    }
    return out;
}

std::pair<QDate, QDate> LawCheck::daysNeeded(const QDate& from, const QDate& to)
{
    // Whole calendar years for checkYear(), and more where the windows cross a year's end. For 10
    // March 2024 alone, the start is 24 September 2023, 168 days back, and the end is 31 December
    // 2024. A rule with a longer window or wait than lookBack or lookAhead needs these constants
    // raised, or at() returns null in the checks.
    return {std::min(from.addDays(-lookBack), QDate(from.year(), 1, 1)),
            std::max(to.addDays(lookAhead), QDate(to.year(), 12, 31))};
}

LawCheck::Period::Period(const LawCheck& check, const QDate& first, const QDate& last)
    : check(check)
    , firstDay(first.toJulianDay())
    , days(size_t(last.toJulianDay() - firstDay + 1))
{
    QHash<QDate, QString> holidays;
    // The period can touch several years, and each has its own list of holidays.
    for (int year = first.year(); year <= last.year(); ++year) {
        for (const PublicHolidays::Holiday& holiday :
             PublicHolidays::ofYear(year, check.settings.land, check.settings.holidayOptions))
            holidays.insert(holiday.date, holiday.name);
    }
    const std::vector<Item> items = itemsOf(first, last);
    auto item = items.begin();
    for (size_t index = 0; index < days.size(); ++index) {
        Facts& day = days[index];
        day.date = QDate::fromJulianDay(firstDay + qint64(index));
        day.profile = check.settings.profiles.at(day.date);
        day.holiday = holidays.contains(day.date);
        day.holidayName = holidays.value(day.date);
        // One window per day feeds nightSeconds, for the yearly count of nights as well as the
        // daily night finding; the night worker's window comes first.
        const LawRules::Rule* night = LawRules::find(day.profile, Kind::NightWorker);
        if (!night)
            night = LawRules::find(day.profile, Kind::NightWork);

        WorkDay work(check.settings.legalBreaks);
        std::vector<const Item*> stints;
        // One pass over both lists, which needs the items in ascending day order: an item out of
        // order would stop the pass and leave the later days empty.
        for (; item != items.end() && item->day == firstDay + qint64(index); ++item) {
            if (item->offShare >= 0) {
                // Two half days make a whole one, and further absence records on the same day add
                // nothing.
                day.off = std::min(1.0, day.off + item->offShare);
                continue;
            }
            work.addStint(item->come, item->go);
            stints.push_back(&*item);
            if (night)
                day.nightSeconds += wallOverlap(item->wallCome, item->wallGo, night->from, night->until);
        }
        // measure() reads the first stint, so it must not be called without one.
        if (!stints.empty())
            measure(day, work, stints);
    }
}

void LawCheck::Period::measure(Facts& day, const WorkDay& work, std::vector<const Item*>& stints)
{
    // The runs and gaps below compare neighbours, so the stints must be in order of their come.
    std::sort(stints.begin(), stints.end(), [](const Item* a, const Item* b) { return a->come < b->come; });
    day.worked = work.workedSeconds() > 0;
    day.countedSeconds = work.countedSeconds();
    // A deducted break counts as taken: with no gap and 30 minutes deducted, the day shows 30
    // minutes of breaks.
    day.takenSeconds = work.breakSeconds() + (work.legalBreaks() ? work.deductedSeconds() : 0);
    day.firstCome = stints.front()->come;
    day.lastGo = stints.front()->go;
    // A gap shorter than the shortest break does not end a run of work.
    qint64 run = 0;
    for (size_t i = 0; i < stints.size(); ++i) {
        if (i > 0 && (stints[i]->come - day.lastGo) / 1000 >= LegalBreaks::shortestBreak)
            run = 0;
        // Adds work without the short gap itself: 08:00 to 10:00 and 10:10 to 12:00 make a run of
        // 3:50.
        run += (stints[i]->go - stints[i]->come) / 1000;
        day.longestRunSeconds = std::max(day.longestRunSeconds, run);
        // The maximum keeps a short stint inside a longer one from pulling the end back, which
        // would invent a gap before the next stint.
        day.lastGo = std::max(day.lastGo, stints[i]->go);
    }
}

std::vector<LawCheck::Period::Item> LawCheck::Period::itemsOf(const QDate& first, const QDate& last)
{
    // A record's day is its date or up to latestShift days before it: its moments fall on the dates
    // up to that many days past the last.
    firstOffsetDay = first.toJulianDay() - 1;
    // Begins one day before the first, where a night stint of that day has its come. The pair 1, 1
    // marks a date whose offsets have not been asked for yet.
    offsets.assign(size_t(last.toJulianDay() + DayRule::latestShift - firstOffsetDay + 1), {1, 1});
    std::vector<Item> items;
    LogRows::FieldBuffer buffer;
    const auto [begin, end] = check.index.between(first, last);
    items.reserve(end - begin);
    for (size_t filed = begin; filed < end; ++filed) {
        const int row = check.index.entry(filed).row;
        const DayRule::Entry entry = check.rule.entry(check.rows, row);
        Item item{check.index.entry(filed).date.toJulianDay()};
        if (entry.isStint()) {
            // The record's date is that of the go; a night stint came the day before. A night
            // record of the 12th with come 22:00 and go 05:00 starts on the 11th.
            const QDate comeDate = entry.night ? entry.date.addDays(-1) : entry.date;
            item.come = moment(comeDate, entry.comeSeconds);
            // A go before the come is raised to it, so the stint has no length instead of a
            // negative one.
            item.go = std::max(item.come, moment(entry.date, entry.goSeconds));
            item.wallCome = entry.comeSeconds;
            // Stays on the wall clock: in a night with a summer-time change, the night seconds can
            // differ from the real time worked.
            item.wallGo = entry.goSeconds + (entry.night ? secondsPerDay : 0);
        } else if (entry.comeSeconds < 0 && entry.goSeconds < 0) {
            // Leave and sickness are days off the average's divisor; other absences are days like any.
            switch (AbsenceKind::of(check.rows.fieldView(row, jobColumn, buffer))) {
            case AbsenceKind::Kind::Leave:
            case AbsenceKind::Kind::Sick:
                item.offShare = 1;
                break;
            case AbsenceKind::Kind::HalfLeave:
                item.offShare = 0.5;
                break;
            default:
                // Continues the row loop, so nothing is stored; the breaks above leave just the
                // switch and go on to push_back.
                continue;
            }
        } else {
            // One of the two times is there but they make no stint: the row counts neither as work
            // nor as a day off.
            continue;
        }
        items.push_back(item);
    }
    return items;
}

// Expects seconds within one day, since QTime wraps at midnight; a stint over midnight passes its
// go with the later date instead.
qint64 LawCheck::Period::moment(const QDate& date, int seconds)
{
    // Most dates have one offset all day: the moment is arithmetic. The few with a change of
    // summer time ask the zone.
    const qint64 index = date.toJulianDay() - firstOffsetDay;
    // A date outside the table still gets its moment, just without the cached offsets.
    if (index < 0 || index >= qint64(offsets.size()))
        return QDateTime(date, QTime(0, 0).addSecs(seconds), check.zone).toMSecsSinceEpoch();
    auto& [atStart, atEnd] = offsets[size_t(index)];
    if (atStart == 1 && atEnd == 1) {
        // Asked once per date and kept, as many rows can share a date.
        atStart = check.zone.offsetFromUtc(QDateTime(date, QTime(0, 0), check.zone));
        atEnd = check.zone.offsetFromUtc(QDateTime(date, QTime(23, 59, 59), check.zone));
    }
    if (atStart != atEnd)
        return QDateTime(date, QTime(0, 0).addSecs(seconds), check.zone).toMSecsSinceEpoch();
    // Local time less the offset is UTC. 08:00 on 2 January 1970 at an offset of 3600 gives 86400
    // + 28800 - 3600 = 111600 seconds, or 111600000 milliseconds.
    return ((date.toJulianDay() - unixEpochDay) * secondsPerDay + seconds - atStart) * 1000;
}

void LawCheck::Period::checkDay(const Facts& day, QList<LawFinding>& out) const
{
    if (!day.worked)
        return;
    const Profile profile = day.profile;
    // Reaching the limit exactly is allowed; the finding starts one whole minute above it.
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::DailyMaximum); rule && day.counted() > rule->limit)
        add(out, day.date, *rule, tr("%1 Arbeit statt höchstens %2").arg(hm(day.counted()), hm(rule->limit)));
    // The required break depends on the day's counted work, so the rule is chosen by those minutes
    // and may be none for a short day.
    if (const LawRules::Rule* rule = LawRules::breaksFor(profile, day.counted());
        rule && day.takenSeconds / 60 < rule->limit)
        add(out, day.date, *rule,
            tr("Pausen %1 statt %2 bei %3 Arbeit").arg(hm(day.takenSeconds / 60), hm(rule->limit), hm(day.counted())));
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::InARow);
        rule && day.longestRunSeconds / 60 > rule->limit)
        add(out, day.date, *rule, tr("%1 ohne Pause").arg(hm(day.longestRunSeconds / 60)));
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::Rest)) {
        // The end of the latest earlier day's work; a day of work reaches at most a day past its date.
        for (int back = 1; back <= 3; ++back) {
            const Facts* before = at(day.date.addDays(-back));
            if (!before || !before->worked)
                continue;
            // Held at zero when the earlier day's work ends after this day's first come. An end at
            // 22:00 and a come at 06:00 give 480 minutes.
            const qint64 rest = std::max<qint64>(0, day.firstCome - before->lastGo) / 60000;
            if (rest < rule->limit)
                add(out, day.date, *rule, tr("Ruhezeit %1 statt %2").arg(hm(rest), hm(rule->limit)));
            // The latest worked day decides; days before it are not looked at, even if the rest
            // was long enough.
            break;
        }
    }
    // Less than a whole minute inside the window is no finding, as the text would show zero.
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::NightWork); rule && day.nightSeconds >= 60)
        add(out, day.date, *rule,
            tr("%1 Arbeit zwischen %2 und %3")
                .arg(hm(day.nightSeconds / 60), clockText(rule->from), clockText(rule->until)));
    const LawRules::Rule* holiday = LawRules::find(profile, Kind::HolidayWork);
    const LawRules::Rule* sunday = LawRules::find(profile, Kind::SundayWork);
    const LawRules::Rule* saturday = LawRules::find(profile, Kind::SaturdayWork);
    // At most one of the three is reported. A holiday on a Sunday is reported as a holiday if the
    // profile has that rule, and otherwise falls through to the Sunday rule.
    if (day.holiday && holiday)
        add(out, day.date, *holiday, tr("Arbeit am Feiertag (%1)").arg(day.holidayName));
    else if (day.date.dayOfWeek() == Qt::Sunday && sunday)
        add(out, day.date, *sunday, tr("Arbeit am Sonntag"));
    else if (day.date.dayOfWeek() == Qt::Saturday && saturday)
        add(out, day.date, *saturday, tr("Arbeit am Samstag"));
}

qint64 LawCheck::Period::workBetween(const QDate& first, const QDate& last, bool weekdaysOnly) const
{
    qint64 minutes = 0;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        const Facts* day = at(date);
        // Days outside the period add nothing. Leaving out Sundays still keeps work on holidays in
        // the sum.
        if (day && (!weekdaysOnly || isWeekday(date)))
            minutes += day->counted();
    }
    return minutes;
}

void LawCheck::Period::checkWeek(const QDate& sunday, const QDate& today, QList<LawFinding>& out) const
{
    // The Sunday's profile applies to the whole week, and to the double week and the averaging
    // window that end on it.
    const Profile profile = check.settings.profiles.at(sunday);
    const QDate monday = sunday.addDays(-6);
    const QString week = dateText(monday) + QStringLiteral("–") + dateText(sunday);
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::WeeklyMaximum)) {
        const qint64 work = workBetween(monday, sunday, false);
        if (work > rule->limit)
            add(out, sunday, *rule,
                tr("%1 Arbeit in der Woche %2 statt höchstens %3").arg(hm(work), week, hm(rule->limit)));
    }
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::DoubleWeekMaximum)) {
        // Thirteen days back is the Monday of the week before, which makes 14 days with the
        // Sunday.
        const QDate start = sunday.addDays(-13);
        const qint64 work = workBetween(start, sunday, false);
        if (work > rule->limit)
            add(out, sunday, *rule,
                tr("%1 Arbeit in der Doppelwoche %2–%3 statt höchstens %4")
                    .arg(hm(work), dateText(start), dateText(sunday), hm(rule->limit)));
    }
    if (const LawRules::Rule* rule = LawRules::find(profile, Kind::WorkingDays)) {
        int worked = 0;
        for (QDate date = monday; date <= sunday; date = date.addDays(1))
            worked += at(date)->worked ? 1 : 0;
        if (worked > rule->limit)
            add(out, sunday, *rule,
                tr("%1 Arbeitstage in der Woche %2 statt höchstens %3").arg(worked).arg(week).arg(rule->limit));
    }
    const LawRules::Rule* rule = LawRules::find(profile, Kind::Average);
    // A window still running has days to come that would lower its average.
    if (!rule || sunday > today)
        return;
    // The threshold is the window's length in weeks: 24 gives 168 days, from a Monday to this
    // Sunday inclusive.
    const QDate start = sunday.addDays(1 - rule->threshold * 7);
    double divisor = 0;
    for (QDate date = start; date <= sunday; date = date.addDays(1)) {
        const Facts* day = at(date);
        // Holidays and leave lower the divisor. Of 144 weekdays, 4 holidays and 20 days of leave
        // leave 120; at a limit of 480 minutes, 57600 are allowed, and 60000 worked give an
        // average of 500.
        if (isWeekday(date) && !day->holiday)
            divisor += 1 - day->off;
    }
    const qint64 work = workBetween(start, sunday, true);
    // A window without any day to divide by has no average, and returning here also keeps the
    // division below from zero.
    if (divisor <= 0 || work <= rule->limit * divisor)
        return;
    // Cut to whole minutes for the text; the comparison above uses the uncut figures.
    const qint64 average = qint64(double(work) / divisor);
    add(out, sunday, *rule,
        tr("Durchschnitt %1 statt höchstens %2 in den %3 Wochen %4–%5")
            .arg(hm(average), hm(rule->limit))
            .arg(rule->threshold)
            .arg(dateText(start), dateText(sunday)));
}

void LawCheck::Period::checkYear(int year, const QDate& from, const QDate& to, QList<LawFinding>& out) const
{
    int sundays = 0;
    std::vector<QDate> workedSundays;
    std::vector<QDate> nights;
    const LawRules::Rule* freeRule = nullptr;
    const LawRules::Rule* nightRule = nullptr;
    // Walks the whole year even for a short range, since both rules count over the year. The dates
    // come in ascending order, which the two index lookups below need.
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const Facts& day = *at(date);
        if (date.dayOfWeek() == Qt::Sunday) {
            ++sundays;
            const LawRules::Rule* rule = LawRules::find(day.profile, Kind::FreeSundays);
            if (rule && day.worked) {
                workedSundays.push_back(date);
                // The rule of the last worked Sunday holds for the year if the profile changes
                // within it.
                freeRule = rule;
            }
        }
        const LawRules::Rule* rule = LawRules::find(day.profile, Kind::NightWorker);
        // The threshold is in minutes, and the night work must exceed it, not just reach it.
        if (rule && day.nightSeconds > qint64(rule->threshold) * 60) {
            nights.push_back(date);
            nightRule = rule;
        }
    }
    // Dated on the day that made the year break the rule, whether the year is over or not.
    if (freeRule && sundays - int(workedSundays.size()) < freeRule->limit) {
        // With 52 Sundays and a limit of 15, 37 may be worked; the 38th, at index 52 - 15 = 37,
        // breaks the rule. The condition above ensures that this entry exists.
        const QDate date = workedSundays[size_t(sundays - freeRule->limit)];
        // Reported just in the range that holds this date, although the counts in the text are the
        // whole year's.
        if (date >= from && date <= to)
            add(out, date, *freeRule,
                tr("nur %1 freie Sonntage im Jahr %2 statt mindestens %3")
                    .arg(sundays - int(workedSundays.size()))
                    .arg(year)
                    .arg(freeRule->limit));
    }
    if (nightRule && int(nights.size()) >= nightRule->limit) {
        // The night that reaches the limit: for a limit of 48, the 48th entry at index 47.
        const QDate date = nights[size_t(nightRule->limit - 1)];
        if (date >= from && date <= to)
            add(out, date, *nightRule,
                tr("Nachtarbeit an %1 Tagen im Jahr %2 (ab %3 Tagen Nachtarbeitnehmer)")
                    .arg(nights.size())
                    .arg(year)
                    .arg(nightRule->limit));
    }
}

void LawCheck::Period::checkReplacements(const QDate& from, const QDate& to, const QDate& today,
                                         QList<LawFinding>& out) const
{
    struct Owed {
        QDate date;
        QDate deadline;
        const LawRules::Rule* rule;
    };
    std::vector<Owed> owed;
    // From far enough back that the days off taken for earlier Sundays are not counted twice.
    for (QDate date = from.addDays(-lookAhead); date <= to; date = date.addDays(1)) {
        const Facts& day = *at(date);
        if (!day.worked)
            continue;
        const bool sunday = date.dayOfWeek() == Qt::Sunday;
        // A holiday on a Sunday follows the Sunday rule, so one worked day never owes two days
        // off.
        const LawRules::Rule* rule =
            sunday ? LawRules::find(day.profile, Kind::SundayReplacement)
                   : (day.holiday ? LawRules::find(day.profile, Kind::HolidayReplacement) : nullptr);
        // The limit is the wait in days. It must not exceed lookAhead, or the search below would
        // run past the period's last day.
        if (rule)
            owed.push_back({date, date.addDays(rule->limit), rule});
    }
    // The earliest deadline first takes the earliest free weekday: each day off stands for one day.
    std::stable_sort(owed.begin(), owed.end(), [](const Owed& a, const Owed& b) { return a.deadline < b.deadline; });
    // One flag per day of the period, shared by all owed days, so that no day off is given out
    // twice.
    std::vector<bool> used(days.size());
    for (const Owed& o : owed) {
        bool found = false;
        for (QDate date = o.date.addDays(1); date <= o.deadline && !found; date = date.addDays(1)) {
            const Facts& day = *at(date);
            const size_t index = size_t(date.toJulianDay() - firstDay);
            // A Saturday or a day of leave serves as well: what counts is that it is no Sunday, no
            // holiday and not worked.
            if (isWeekday(date) && !day.holiday && !day.worked && !used[index]) {
                used[index] = true;
                found = true;
            }
        }
        // A deadline of today or later can still be met. Days before the range were there to claim
        // their days off and are not reported themselves.
        if (found || o.deadline >= today || o.date < from)
            continue;
        const QString what = o.date.dayOfWeek() == Qt::Sunday ? tr("am Sonntag") : tr("am Feiertag");
        add(out, o.date, *o.rule, tr("kein Ersatzruhetag bis %1 für die Arbeit %2").arg(dateText(o.deadline), what));
    }
}
