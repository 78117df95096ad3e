#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

// The kinds of absence as the job field of their records names them, and what each is worth to the
// day it stands on: leave, sickness and the others count as the day's target worked, a Gleittag is
// paid from the flexitime account and counts nothing. Half a day counts half.
class AbsenceKind {
    Q_DECLARE_TR_FUNCTIONS(AbsenceKind)

public:
    // What a record's job says about its day.
    enum class Kind { None, Leave, HalfLeave, Sick, FlexDay, HalfFlexDay, Other };

    static QStringList kinds();
    static QString leave();
    static QString sick();
    static QString flexDay();
    // " (halber Tag)", after the kind.
    static QString halfDaySuffix();
    // Only leave and a Gleittag can be taken for half a day.
    static bool hasHalfDay(const QString& kind);
    static Kind of(QStringView job);

    // The share of the day's target that a record with this job counts as worked: 1, 0.5 or 0; -1
    // for a job that names no absence.
    static double creditOf(QStringView job);
};
