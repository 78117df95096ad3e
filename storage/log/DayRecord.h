#pragma once

#include "LogChange.h"

#include <QDate>
#include <QString>

// One finished day as the log records it: five fields joined by the configured separator. Every day
// the program records goes through here, so that each record has the same shape.
class DayRecord {
public:
    QDate date;
    QString comeTime;
    QString goTime;
    QString overtime;
    QString job;

    // The date field as the log holds it, in the system locale's weekday names.
    QString dateText() const;
    // The line with its line end.
    QString line(const QString& separator) const;
    bool appendTo(const QString& fileName, const QString& separator, const LogChange& change) const;

    // The log's last record, read from its end only; an invalid date when there is none.
    static DayRecord lastIn(const QString& fileName, const QString& separator);
};
