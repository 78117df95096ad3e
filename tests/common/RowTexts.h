#pragma once

#include "LogRows.h"

#include <QStringList>

// Every row as one text with its cells joined by "|", for comparing whole tables at once.
inline QStringList texts(const LogRows& rows)
{
    QStringList result;
    for (int row = 0; row < rows.rowCount(); ++row)
        result << rows.fields(row).join(QLatin1Char('|'));
    return result;
}
