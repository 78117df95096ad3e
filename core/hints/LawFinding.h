#pragma once

#include "LawRules.h"

#include <QDate>
#include <QList>
#include <QString>

// What the check found on one day: the rule's paragraph and what the record shows.
struct LawFinding {
    QDate date;
    LawRules::Kind kind = LawRules::Kind::DailyMaximum;
    QString paragraph;
    QString text;

    // "12.03.2026 (Do) § 5 ArbZG: Ruhezeit 9:40 statt 11:00", with plain spaces: for the command
    // line and files.
    QString line() const;
    // The same for a widget or a balloon: a non-breaking space after "§" keeps the sign with its number.
    QString shownLine() const { return shown(line()); }
    static QString shown(const QString& text);
    // The shown lines of the findings on one date, joined by line breaks; empty for none.
    static QString shownLinesOn(const QList<LawFinding>& findings, const QDate& date);
};
