#pragma once

#include "DayRecord.h"

#include <QCoreApplication>
#include <QList>

class QWidget;

// Appends the records of an absence to the log, one by one through the day writer. Days that hold
// a record already are asked about first.
class AbsenceEntry {
    Q_DECLARE_TR_FUNCTIONS(AbsenceEntry)

public:
    // Returns the records that reached the log.
    static QList<DayRecord> write(QWidget* parent, QList<DayRecord> records, const QString& logFileName,
                                  const QString& separator);
};
