#pragma once

#include <QCoreApplication>

class Clock;
class QTextStream;

// "stempuhr --pruefen MM.JJJJ" or "--pruefen JJJJ": the findings of the law check for the month or
// the year, one a line, and nothing when there are none. It reads the log with its conflict copies
// and writes nothing.
class CheckCommand {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)

public:
    static int run(const QString& period, const Clock& clock, QTextStream& out, QTextStream& err);
};
