#pragma once

#include "DayIndex.h"
#include "DayRule.h"
#include "LawFinding.h"
#include "ProtectionProfiles.h"
#include "PublicHolidays.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QTimeZone>

#include <vector>

class LogRows;

// The log checked against the protective laws of the table in LawRules: which day broke which rule,
// as the record shows it. Work is the day's counted work as the account counts it (WorkDay), each
// record on its day by the day rule; rest and runs are time that passed, across summer time. The
// rows are read for each period asked for, only those of the days around it that its rules need,
// found through the index of days: a month of a long log costs a small part of reading all of it.
class LawCheck {
    Q_DECLARE_TR_FUNCTIONS(LawCheck)

public:
    struct Settings {
        ProtectionProfiles profiles;
        // The deduction of the account: what it takes off counts as a break taken.
        bool legalBreaks = false;
        QString land;
        PublicHolidays::Options holidayOptions;
    };

    // The rows and the index must outlive the check. The index files the rows by the same rule and
    // holds at least the days that the periods asked for need (daysNeeded).
    LawCheck(const LogRows& rows, const DayIndex& index, const DayRule& rule, const QTimeZone& zone,
             const Settings& settings);

    // The days whose records the findings from `from` to `to` are made of: the weeks and the
    // averaging period before, the wait for a replacement day off after, and the whole years.
    static std::pair<QDate, QDate> daysNeeded(const QDate& from, const QDate& to);

    // The findings dated from `from` to `to`, in date order. Days after today are not known yet: a
    // rule that waits for them (a replacement day off, a week's sum) says nothing until they passed.
    QList<LawFinding> findings(const QDate& from, const QDate& to, const QDate& today) const;

    // The note that the first finding about breaks carries where the deduction is on.
    static QString deductionNote();
    // What a view or a page says for a period without findings.
    static QString noneText();
    // The title of the part that lists them.
    static QString title();

private:
    struct Facts;
    class Period;

    const LogRows& rows;
    const DayIndex& index;
    DayRule rule;
    QTimeZone zone;
    Settings settings;
};
