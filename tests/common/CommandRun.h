#pragma once

#include "CommandLine.h"
#include "FakeClock.h"
#include "PrintedReports.h"

#include "FileBytes.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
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

// A report command's home: HOME is the directory, which holds the nine-line configuration with
// the log "times.csv" by its full path, that log, and the settings given.
inline bool prepareReportHome(const QTemporaryDir& home, const QByteArray& log, const QByteArray& settings)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const QString logName = home.filePath(QStringLiteral("times.csv"));
    return writeBytes(home.filePath(QStringLiteral(".stempuhr.conf")),
                      "7.5\nclosed\n08:00:00\n10.0\nArbeit\n" + logName.toLocal8Bit() + "\n;\n01\n0\n") &&
           writeBytes(logName, log) && QDir(home.path()).mkpath(QStringLiteral(".config/stempuhr")) &&
           writeBytes(home.filePath(QStringLiteral(".config/stempuhr/stempuhr.ini")), settings);
}
