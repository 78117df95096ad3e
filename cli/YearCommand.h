#pragma once

#include <QCoreApplication>

class Clock;
class QTextStream;
class ReportPages;

// "stempuhr --jahr JJJJ --pdf DATEI": the year on one page as the year view prints it. The file is
// written whole or not at all.
class YearCommand {
    Q_DECLARE_TR_FUNCTIONS(YearCommand)

public:
    static int run(const QString& year, const QString& pdfFile, const Clock& clock, const ReportPages& pages,
                   QTextStream& err);
};
