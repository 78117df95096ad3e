#pragma once

#include <QCoreApplication>
#include <QString>

struct LeaveYear;

// The texts about the leave account that the command line, the tooltips and the year view show:
// "Urlaub 2026: Anspruch 30, …, übrig 10", "Krank 2026: 4 Tage", "Urlaub übrig: 10 Tage".
class LeaveStatus {
    Q_DECLARE_TR_FUNCTIONS(LeaveStatus)

public:
    // "22", "2,5"; an entitlement for part of a year can keep a smaller fraction: "8,33".
    static QString number(double days);
    // "1 Tag", "0,5 Tage", "4 Tage".
    static QString days(double days);
    static QString leaveLine(const LeaveYear& year);
    static QString sickLine(const LeaveYear& year);
    static QString leftLine(const LeaveYear& year);
};
