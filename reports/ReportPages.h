#pragma once

#include <QByteArray>
#include <QString>

class MonthSheet;
class YearSheet;

// The month's timesheet and the year's page as whole PDFs in memory, for the command line. Laying
// out pages needs fonts, and so the GUI library, which the command line itself does without: they
// come from the pages module, loaded only for a query that writes them.
class ReportPages {
public:
    virtual ~ReportPages() = default;
    virtual QByteArray monthPdf(const MonthSheet& sheet, const QString& name) const = 0;
    virtual QByteArray yearPdf(const YearSheet& sheet, const QString& name) const = 0;
};

// The pages module's entry: runs query with the pages once the application that gives them fonts
// exists, and returns its exit status.
using PagesQuery = int (*)(const ReportPages& pages);
extern "C" int stempuhr_pages_main(int argc, char** argv, PagesQuery query);
