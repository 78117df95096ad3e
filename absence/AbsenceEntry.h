#pragma once

#include "DayRecord.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

class DayRule;
class QWidget;

// Appends the records of an absence to the log, one by one through the day writer. Days that hold
// a record already are asked about first.
class AbsenceEntry {
    Q_DECLARE_TR_FUNCTIONS(AbsenceEntry)

public:
    // The Julian days that hold a record in the log; none when it cannot be read.
    static QSet<qint64> recordedDays(const QString& logFileName, const QString& separator, const DayRule& rule);
    // Returns the records that reached the log; recorded are the log's recordedDays(). now dates
    // the change journal's lines.
    static QList<DayRecord> write(QWidget* parent, QList<DayRecord> records, const QString& logFileName,
                                  const QString& separator, const QSet<qint64>& recorded, const QDateTime& now);
};
