/*
 * Writes a line for each entry of the sheet's rows; a row without entries leaves none.
 */
#include "MonthCsv.h"

#include "LogRecord.h"
#include "MonthSheet.h"

QByteArray MonthCsv::encode(const MonthSheet& sheet, const QString& separator)
{
    QByteArray content;
    for (const MonthSheet::Row& row : sheet.rows()) {
        for (qsizetype i = 0; i < row.entries.size(); ++i) {
            QStringList fields = row.entries.at(i).fields;
            // value() gives an empty text where an entry has no mark, so the column is still
            // added.
            if (sheet.hasJournal())
                fields << row.marks.value(i);
            content += (LogRecord::join(fields, separator) + QLatin1Char('\n')).toLatin1();
        }
    }
    return content;
}
