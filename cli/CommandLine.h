#pragma once

#include "RegularFile.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

class Clock;
class FlexAccount;
class QDateTime;
class OutputTarget;
class QTextStream;
class ReportPages;
class WorkClock;
struct Configuration;
struct FlexSettings;

// The program's options. The queries read the files only and answer before any window exists, so
// that scripts and status bars can run them beside the running program and without a display.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    static constexpr int startWindow = -1;
    static constexpr int usageError = 2;

    // Whether the raw arguments hold anything but Qt's own options: a query, help, the version, or
    // something wrong to be told. Then no display is needed, and so none is tried.
    static bool isQuery(int argc, char* argv[]);
    // Whether the query lays out pages: that needs fonts, and so the pages module, but no display.
    static bool writesPages(int argc, char* argv[]);

    // Runs what the arguments ask for and returns the exit status, or startWindow when they ask for
    // nothing but the window. pages lays out the PDFs; nullptr where writesPages() said none are asked for.
    static int run(const QStringList& arguments, const Clock& clock, QTextStream& out, QTextStream& err,
                   const ReportPages* pages);

    // The nine-line configuration for a query, the defaults where there is none yet; false, said on
    // err, when the file is there but cannot be read. Wrong values of either settings file are said on err.
    static bool readConfiguration(Configuration& config, QTextStream& err);
    // The account's settings loaded for a query; an unreadable settings file is said on err, and the
    // account goes on with the plan off and no opening balance.
    static void loadAccountSettings(FlexAccount& account, QTextStream& err);
    // A year the holidays are known for; 0, said on err, for anything else.
    static int year(const QString& text, QTextStream& err);
    // Whether a query can answer from a log read with this status: read, or not written yet, which
    // holds no days. False, said on err, for a log that is there but cannot be read.
    static bool logUsable(RegularFile::Status status, const QString& fileName, QTextStream& err);
    // The running day as the window measures it: from the stored arrival moment, with the day's
    // earlier stints, and the moment it counts until (now, or where the window would end it: a
    // forgotten day at the go time its question offers, any other at the automatic stop). False
    // when no day runs.
    static bool measureRunningDay(WorkClock& day, QDateTime& end, const Configuration& config,
                                  const FlexSettings& settings, const Clock& clock);
    // Writes the pages and exports of one run whole, all or none, where guard allows them; false,
    // said on err, when one cannot be written.
    static bool writeFiles(const OutputTarget& guard, const QList<std::pair<QString, QByteArray>>& outputs,
                           QTextStream& err);

private:
    static void tellWrongSettings(const Configuration& config, const QString& configPath, QTextStream& err);
    // German throughout, Qt's own lines too: written here rather than by the parser.
    static QString helpText(const QList<QCommandLineOption>& options, const QString& landHelp);
};
