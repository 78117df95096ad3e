#pragma once

#include "CommandLine.h"
#include "FakeClock.h"
#include "PrintedReports.h"

#include <QStringList>
#include <QTextStream>

// Runs the options as the program's entry point does, pages included, on a clock standing at the
// moment given: the exit status, and what went to standard error.
inline int runCommandLine(const QStringList& arguments, const QDateTime& now, QString* err = nullptr)
{
    const FakeClock clock(now);
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream errStream(&errText);
    const PrintedReports pages;
    const int status = CommandLine::run(QStringList{"stempuhr"} + arguments, clock, out, errStream, &pages);
    errStream.flush();
    if (err)
        *err = errText;
    return status;
}
