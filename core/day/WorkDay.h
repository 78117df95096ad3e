#pragma once

#include "DayRule.h"

#include <QList>
#include <QTimeZone>

#include <vector>

// One working day as its records make it: stints of work, absences that count a share of the
// target, and records of neither kind that count their overtime as it stands. The target is
// charged once for the day, however many stints it has; the time between stints is no work, and
// with the legal breaks on, the day counts the most working time that leaves the breaks the law
// requires. Times are numbers here: seconds for stints, minutes for the day's figures.
class WorkDay {
public:
    explicit WorkDay(bool legalBreaks = false);

    // A stint between two moments, in milliseconds since the epoch; one ending before it began counts nothing.
    void addStint(qint64 comeMsecs, qint64 goMsecs);
    // A record of the day's log: a stint, an absence, or another record counted as it stands.
    void addEntry(const DayRule::Entry& entry, QStringView job, const QTimeZone& zone);
    // Kept apart from the stints: the deduction may change when a later stint arrives.
    void addCredit(double shareOfTarget);
    void addMinutes(qint64 minutes);

    bool isEmpty() const { return stints.empty() && credits == 0 && !anyAbsence && others == 0; }
    bool legalBreaks() const { return breaksOn; }

    // The stints' sum: what the automatic stop limits.
    qint64 workedSeconds() const;
    // Gaps of at least a quarter of an hour between the stints.
    qint64 breakSeconds() const;
    // Those gaps, each from the end of one stint to the next one's start, in milliseconds since the epoch.
    struct Break {
        qint64 from;
        qint64 to;
    };
    QList<Break> breaks() const;
    // The work that counts: worked, less what the law's breaks take when they are on.
    qint64 countedSeconds() const;
    qint64 deductedSeconds() const { return workedSeconds() - countedSeconds(); }

    double workedMinutes() const;
    // Counted work, absences' credits and other records, in minutes.
    double doneMinutes(double targetMinutes) const;
    // Whether the day owes its target: it has a stint or an absence.
    bool chargesTarget() const { return !stints.empty() || anyAbsence; }
    // The day's overtime: done less the target, charged once when the day charges it.
    double overtimeMinutes(double targetMinutes) const;
    // The day with one more stint that is running: the work still to do until `doneMinutes`
    // reaches `wantedMinutes`, in seconds of the running stint (never negative).
    qint64 secondsUntilDone(double targetMinutes, double wantedMinutes) const;

    // The overtime a new record carries: the day's overtime after it (its whole minutes) less what
    // the day's earlier records say. A day's first record carries the day as the clock shows it.
    static double share(double overtimeAfter, bool firstOfDay, qint64 recordedBefore);

    // Each record's share for a day's records in the order they were written, so that they sum to
    // the day: what a merge or a correction writes in their overtime fields.
    struct Record {
        DayRule::Entry entry;
        QString job;
    };
    static QList<qint64> shares(const QList<Record>& records, const QTimeZone& zone, double targetMinutes,
                                bool legalBreaks);
    // The target a day's first stint was charged, read back from its overtime: so a plan changed
    // since, or hours typed in for that day, still hold when the day gets its shares again.
    static double chargedTarget(const Record& first, const QTimeZone& zone, bool legalBreaks);
    // The target a whole day's records were charged, read back from their sum: so the day keeps
    // its target when one of its records changes.
    static double recordedTarget(const QList<Record>& records, const QTimeZone& zone, bool legalBreaks);

private:
    struct Stint {
        qint64 come;
        qint64 go;
    };

    std::vector<Stint> sortedStints() const;

    bool breaksOn;
    std::vector<Stint> stints;
    double credits = 0;
    bool anyAbsence = false;
    qint64 others = 0;
};
