/*
 * Condenses twelve month sheets and the leave account into one kind, note and overtime figure per
 * day, plus the year's totals. The constructor does all the reading: dayOf classifies each row,
 * with workingDayKind for working days, and the results are stored. The remaining methods only
 * turn stored days and sums into texts for the grid, the legend and the count lines. Findings of
 * the law check are not collected here; YearLog::sheet sets them afterwards.
 */
#include "YearSheet.h"

#include "AbsenceKind.h"
#include "LeaveAccount.h"
#include "LeaveStatus.h"
#include "MonthLog.h"

namespace {
// The same index as in YearLog.cpp, which feeds the leave account from this column; the two must
// change together.
const int jobColumn = 4;

// What the records of a working day say, leave and sickness as the leave account counts them.
YearSheet::Kind workingDayKind(const MonthSheet::Row& row, const LeaveAccount::Day& counted, QString& note)
{
    // The leave account has the first say: sickness comes before leave, and either comes before
    // what the entries show. A count of 1 is a full day of leave, 0.5 a half.
    if (counted.sick)
        return YearSheet::Kind::Sick;
    if (counted.leave >= 1)
        return YearSheet::Kind::Leave;
    if (counted.leave > 0)
        return YearSheet::Kind::HalfLeave;
    // The starting point, which the entries below may refine: any record counts as worked at
    // first, and only a day without one can be missing or open.
    YearSheet::Kind kind = row.worked || !row.entries.isEmpty() ? YearSheet::Kind::Worked
                           : row.missing                        ? YearSheet::Kind::Missing
                                                                : YearSheet::Kind::Open;
    // A full flex day settles the matter at once. A half one replaces the starting kind and is not
    // replaced by another absence after it. Other absences count only when nothing was worked that
    // day, and the last of them supplies the note.
    for (const DayBook::Entry& entry : row.entries) {
        const QString& job = entry.fields.at(jobColumn);
        switch (AbsenceKind::of(job)) {
        case AbsenceKind::Kind::FlexDay:
            return YearSheet::Kind::FlexDay;
        case AbsenceKind::Kind::HalfFlexDay:
            kind = YearSheet::Kind::HalfFlexDay;
            break;
        case AbsenceKind::Kind::Other:
            if (kind != YearSheet::Kind::HalfFlexDay && !row.worked) {
                kind = YearSheet::Kind::Absent;
                note = job.trimmed();
            }
            break;
        default:
            break;
        }
    }
    return kind;
}

YearSheet::Day dayOf(const MonthSheet::Row& row, const LeaveAccount& leave, const QDate& today)
{
    YearSheet::Day day;
    day.date = row.date;
    day.recorded = !row.entries.isEmpty();
    day.overtimeMinutes = row.overtimeMinutes;
    // The leave account is asked about working days only. On other days work comes first, so a
    // holiday someone worked on appears as worked and gets no holiday name as its note.
    if (row.workingDay) {
        day.kind = workingDayKind(row, leave.day(row.date), day.note);
    } else if (row.worked) {
        day.kind = YearSheet::Kind::Worked;
    } else {
        day.kind = row.kind == MonthSheet::Kind::Holiday ? YearSheet::Kind::Holiday : YearSheet::Kind::DayOff;
    }
    if (day.kind == YearSheet::Kind::Holiday)
        day.note = row.holiday;
    const bool booked = day.kind == YearSheet::Kind::Leave || day.kind == YearSheet::Kind::HalfLeave ||
                        day.kind == YearSheet::Kind::FlexDay || day.kind == YearSheet::Kind::HalfFlexDay;
    // Today itself is no longer planned, only later dates are. Sickness and other absences are
    // never marked as planned.
    day.planned = booked && row.date > today;
    return day;
}
} // namespace

YearSheet::YearSheet(const MonthLog& log, const LeaveAccount& leave, int year, const QDate& today)
    : shownYear(year)
    , leaveYear(leave.year(year, today))
{
    for (int month = 1; month <= 12; ++month) {
        // Taken without the law check, whose findings are set for the whole year at once.
        const MonthSheet sheet = log.uncheckedSheet(QDate(year, month, 1), today);
        Month shown;
        shown.overtimeMinutes = sheet.totals().overtimeMinutes;
        for (const MonthSheet::Row& row : sheet.rows()) {
            const Day day = dayOf(row, leave, today);
            // Two full flex days and one half one add up to 2.5.
            flexDayCount += day.kind == Kind::FlexDay ? 1 : day.kind == Kind::HalfFlexDay ? 0.5 : 0;
            shown.days << day;
        }
        // Overwritten each month, so that December's carry-over remains as the balance at the
        // year's end. The months must therefore run in order.
        endBalance = sheet.totals().carriedForward;
        monthList << shown;
    }
}

QString YearSheet::title() const
{
    return tr("Jahresübersicht %1").arg(shownYear);
}

QList<YearSheet::Kind> YearSheet::legendKinds()
{
    // In the order the legend shows them. Open is left out: its cell is white and has no text.
    return {Kind::Worked, Kind::Leave,   Kind::HalfLeave, Kind::Sick,   Kind::FlexDay,
            Kind::HalfFlexDay, Kind::Absent, Kind::Holiday, Kind::DayOff, Kind::Missing};
}

QString YearSheet::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Open:
        return tr("ohne Eintrag");
    case Kind::Missing:
        return tr("Eintrag fehlt");
    case Kind::Worked:
        return tr("gearbeitet");
    case Kind::Leave:
        return AbsenceKind::leave();
    case Kind::HalfLeave:
        return AbsenceKind::leave() + AbsenceKind::halfDaySuffix();
    case Kind::Sick:
        return AbsenceKind::sick();
    case Kind::FlexDay:
        return AbsenceKind::flexDay();
    case Kind::HalfFlexDay:
        return AbsenceKind::flexDay() + AbsenceKind::halfDaySuffix();
    case Kind::Absent:
        return tr("andere Abwesenheit");
    case Kind::Holiday:
        return tr("Feiertag");
    case Kind::DayOff:
        return tr("Wochenende, frei");
    }
    return {};
}

// Worked days show only the sign of their overtime: 90 minutes give a plus, -5 a minus and 0 an
// equals sign. Open days and days off have no text and differ by colour alone.
QString YearSheet::cellText(const Day& day)
{
    switch (day.kind) {
    case Kind::Worked:
        return day.overtimeMinutes > 0 ? QStringLiteral("+") : day.overtimeMinutes < 0 ? QStringLiteral("-")
                                                                                       : QStringLiteral("=");
    case Kind::Leave:
        return tr("U");
    case Kind::HalfLeave:
        return tr("½U");
    case Kind::Sick:
        return tr("K");
    case Kind::FlexDay:
        return tr("G");
    case Kind::HalfFlexDay:
        return tr("½G");
    case Kind::Absent:
        return tr("A");
    case Kind::Holiday:
        return tr("F");
    case Kind::Missing:
        return tr("?");
    case Kind::Open:
    case Kind::DayOff:
        break;
    }
    return {};
}

QString YearSheet::description(const Day& day)
{
    // A note takes the place of the kind's name, so a holiday appears under its own name. Half
    // days, planning and overtime are then appended in this order, the overtime only when the day
    // has records.
    QString text = MonthSheet::dateText(day.date) + QStringLiteral(": ") +
                   (day.note.isEmpty() ? kindName(day.kind) : day.note);
    if (day.kind == Kind::HalfLeave || day.kind == Kind::HalfFlexDay)
        text += tr(", %1 Tage").arg(LeaveStatus::number(0.5));
    if (day.planned)
        text += tr(", geplant");
    if (day.recorded)
        text += QStringLiteral(", ") + MonthSheet::signedText(day.overtimeMinutes);
    return text;
}

QStringList YearSheet::countLines() const
{
    // In the chained arg calls the year fills the first marker and the value the next.
    return {LeaveStatus::leaveLine(leaveYear), LeaveStatus::sickLine(leaveYear),
            tr("Gleittage %1: %2").arg(shownYear).arg(LeaveStatus::days(flexDayCount)),
            tr("Gleitzeitkonto am 31.12.%1: %2").arg(shownYear).arg(MonthSheet::signedText(endBalance))};
}
