#pragma once

#include "ReportPages.h"

// The pages as the month and the year view print them.
class PrintedReports : public ReportPages {
public:
    QByteArray monthPdf(const MonthSheet& sheet, const QString& name) const override;
    QByteArray yearPdf(const YearSheet& sheet, const QString& name) const override;
};
