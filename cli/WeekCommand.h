#pragma once

#include <QCoreApplication>

class Clock;
class QTextStream;

// "stempuhr --woche": two lines for status bars, the week by the plan and today with its breaks,
// the running day included as --saldo includes it.
class WeekCommand {
    Q_DECLARE_TR_FUNCTIONS(WeekCommand)

public:
    static int run(const Clock& clock, QTextStream& out, QTextStream& err);
};
