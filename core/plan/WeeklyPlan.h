#pragma once

#include <QString>

#include <array>

// A target per weekday, as decimal hours texts like the hours field ("7.5"). Off by default, so that
// every day keeps the target of the hours field.
class WeeklyPlan {
public:
    WeeklyPlan();

    bool enabled = false;

    // dayOfWeek as QDate counts it: 1 for Monday to 7 for Sunday.
    QString hours(int dayOfWeek) const;
    void setHours(int dayOfWeek, const QString& hours);

private:
    std::array<QString, 7> days;
};
