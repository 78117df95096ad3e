#pragma once

#include "LawFinding.h"
#include "LeaveYear.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class LeaveAccount;
class MonthLog;

// One year as a wall planner shows it: for every day what it was (worked, leave, half a day, sick,
// a Gleittag, a holiday, a day off), its overtime, each month's overtime, the leave and sick
// counts, and the balance at the year's end. From the month's log and the leave account, without
// any window, so that the view and the page show the same.
class YearSheet {
    Q_DECLARE_TR_FUNCTIONS(YearSheet)

public:
    enum class Kind { Open, Missing, Worked, Leave, HalfLeave, Sick, FlexDay, HalfFlexDay, Absent, Holiday, DayOff };

    struct Day {
        QDate date;
        Kind kind = Kind::Open;
        // Booked for later: leave and Gleittage after today.
        bool planned = false;
        bool recorded = false;
        qint64 overtimeMinutes = 0;
        // The holiday's name, or the job of another absence.
        QString note;
    };

    struct Month {
        QList<Day> days;
        qint64 overtimeMinutes = 0;
    };

    YearSheet(const MonthLog& log, const LeaveAccount& leave, int year, const QDate& today);

    int year() const { return shownYear; }
    const QList<Month>& months() const { return monthList; }
    const LeaveYear& leave() const { return leaveYear; }
    qint64 balanceAtEnd() const { return endBalance; }

    // "Jahresübersicht 2026".
    QString title() const;
    // The kinds in the order the legend lists them, with their names.
    static QList<Kind> legendKinds();
    static QString kindName(Kind kind);
    // What a cell shows: "U", "½U", "K", "G", "½G", "A", "F"; a worked day its overtime's sign.
    static QString cellText(const Day& day);
    // "Mi 14.10.2026: gearbeitet, +1:15", for the tooltip and a screen reader.
    static QString description(const Day& day);
    // The year's leave, sick days, Gleittage and the balance at its end, a line each.
    QStringList countLines() const;

    // What the law check found in the year, in date order.
    const QList<LawFinding>& findings() const { return lawFindings; }
    void setFindings(const QList<LawFinding>& findings) { lawFindings = findings; }
    QString findingsOf(const QDate& date) const { return LawFinding::shownLinesOn(lawFindings, date); }

private:
    int shownYear;
    QList<Month> monthList;
    LeaveYear leaveYear;
    double flexDayCount = 0;
    qint64 endBalance = 0;
    QList<LawFinding> lawFindings;
};
