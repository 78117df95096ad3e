/*
 * Hands each sheet to the document class that renders it and returns the resulting PDF bytes
 * unchanged.
 */
#include "PrintedReports.h"

#include "TimesheetDocument.h"
#include "YearDocument.h"

QByteArray PrintedReports::monthPdf(const MonthSheet& sheet, const QString& name) const
{
    return TimesheetDocument::pdf(sheet, name);
}

QByteArray PrintedReports::yearPdf(const YearSheet& sheet, const QString& name) const
{
    return YearDocument::pdf(sheet, name);
}
