#pragma once

#include <QByteArray>
#include <QString>

class MonthSheet;

// The month's records as the log holds them, for a spreadsheet: five fields joined by the log's
// separator, Latin-1, one line each, in the order of the days. Where a change journal is kept, a
// sixth field holds each record's marks ("nachgetragen am ...").
class MonthCsv {
public:
    static QByteArray encode(const MonthSheet& sheet, const QString& separator);
};
