#include "MonthCsv.h"

#include "LogRecord.h"
#include "MonthSheet.h"

QByteArray MonthCsv::encode(const MonthSheet& sheet, const QString& separator)
{
    QByteArray content;
    for (const MonthSheet::Row& row : sheet.rows()) {
        for (const DayBook::Entry& entry : row.entries)
            content += (LogRecord::join(entry.fields, separator) + QLatin1Char('\n')).toLatin1();
    }
    return content;
}
