#pragma once

#include <QCoreApplication>
#include <QString>

class Clock;
class QTextStream;

// "stempuhr --urlaub [JAHR]": the year's leave account and sick days in two lines, for scripts and
// status bars; the current year when none is given.
class LeaveCommand {
    Q_DECLARE_TR_FUNCTIONS(LeaveCommand)

public:
    // A null yearText asks for the current year.
    static int run(const QString& yearText, const Clock& clock, QTextStream& out, QTextStream& err);
};
