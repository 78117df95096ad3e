#pragma once

#include <QCoreApplication>

class Clock;
class QTextStream;
class ReportPages;

// "stempuhr --monat MM.JJJJ --pdf DATEI" and "--csv DATEI": the month's timesheet as the month view
// prints it, and its records as the log holds them, for a job at the end of each month. A file is
// written whole or not at all.
class MonthCommand {
    Q_DECLARE_TR_FUNCTIONS(MonthCommand)

public:
    // pages lays out the timesheet; nullptr when no pdfFile is asked for.
    static int run(const QString& month, const QString& pdfFile, const QString& csvFile, const Clock& clock,
                   const ReportPages* pages, QTextStream& err);
    // "03.2025" to 1 March 2025; an invalid date for anything else.
    static QDate parseMonth(const QString& text);
};
