#pragma once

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
// rows are read for each period asked for, only those of the days around it that its rules need: a
// month of a long log costs a small part of reading all of it.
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

    // The rows must outlive the check.
    LawCheck(const LogRows& rows, const DayRule& rule, const QTimeZone& zone, const Settings& settings);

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
    DayRule rule;
    QTimeZone zone;
    Settings settings;
};
