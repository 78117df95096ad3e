#pragma once

#include "DayRecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QStringList>

class DayTargets;

// The records of an absence: one per working day of a date range, come and go empty, the kind as
// the job. Leave, sickness and the other kinds count as the day's target ("+0:00"); a Gleittag
// takes the day's target from the account.
class AbsenceDays {
    Q_DECLARE_TR_FUNCTIONS(AbsenceDays)

public:
    // The kinds as they are written into the job field.
    static QStringList kinds();
    static QString flexDayKind();

    static QList<DayRecord> records(const QDate& from, const QDate& to, const QString& kind, const DayTargets& targets,
                                    const QString& dayHours);
};
