#pragma once

#include "DayBook.h"
#include "LawFinding.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MonthTargets;

// One calendar month as the timesheet shows it: a row per day and the month's totals, from the
// day book and the targets. The month's overtime is what the flexitime account gained in it.
class MonthSheet {
public:
    enum class Kind { Workday, Weekend, Holiday };

    struct Row {
        QDate date;
        Kind kind = Kind::Workday;
        QString holiday;
        // The day's records in log order; several when the person left and came back.
        QList<DayBook::Entry> entries;
        // What the change journal marks in each of them ("nachgetragen am ..."), empty for none.
        QStringList marks;
        // The day's seconds present, cut to minutes once.
        qint64 presentMinutes = 0;
        // "Pause 12:00-12:30", empty for a day without breaks.
        QString breaks;
        // What the day's records were charged, or what a working day owes.
        int targetMinutes = 0;
        bool workingDay = false;
        qint64 overtimeMinutes = 0;
        bool worked = false;
        // A working day in the past without any record.
        bool missing = false;
    };

    struct Totals {
        int daysWorked = 0;
        qint64 presentMinutes = 0;
        qint64 targetMinutes = 0;
        qint64 overtimeMinutes = 0;
        qint64 broughtForward = 0;
        qint64 carriedForward = 0;
    };

    MonthSheet(const DayBook& book, const MonthTargets& targets, int year, int month, const QDate& today);

    QDate firstDay() const { return first; }
    const QList<Row>& rows() const { return dayRows; }
    const Totals& totals() const { return sums; }

    // "Oktober 2004".
    QString title() const;

    // The month's part of the change journal: each record's marks, markOf giving them, the
    // month's changes in words, and the check value that --aenderungen-pruefen recomputes.
    void addJournal(const std::function<QString(const DayBook::Entry&)>& markOf, const QStringList& changes,
                    const QString& checkValue);
    bool hasJournal() const { return !check.isEmpty(); }
    const QStringList& changes() const { return monthChanges; }
    const QString& checkValue() const { return check; }
    // What the sheet says of a year whose holidays the calendar does not know; empty for the others.
    QString calendarNote() const;
    // "Do 14.10.2004", the weekday in German whatever the system speaks.
    static QString dateText(const QDate& date);
    // The columns of a row as the view and the page print them; several records one per line, at
    // most mostLines of them, the last saying how many more there are. A note longer than
    // longestNote characters ends in "…" there; the log keeps it whole.
    static QString comeText(const Row& row);
    static QString goText(const Row& row);
    static QString noteText(const Row& row);
    static constexpr int longestNote = 80;
    static constexpr int mostLines = 10;
    // "8:45"; overtime and balances carry their sign: "+1:15", "-0:30", "+0:00".
    static QString durationText(qint64 minutes);
    static QString signedText(qint64 minutes);

    // What the law check found in the month, in date order.
    const QList<LawFinding>& findings() const { return lawFindings; }
    void setFindings(const QList<LawFinding>& findings) { lawFindings = findings; }
    // The findings of one day, as a widget shows them, a line each; empty for a day without any.
    QString findingsOf(const QDate& date) const;

private:
    QDate first;
    QList<Row> dayRows;
    Totals sums;
    QStringList monthChanges;
    QString check;
    QList<LawFinding> lawFindings;
};
