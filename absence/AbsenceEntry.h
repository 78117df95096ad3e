#pragma once

#include "DayRecord.h"
#include "RecordedDay.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

class QTimeZone;
class QWidget;
struct FlexSettings;

// Appends the records of an absence to the log, one by one through the day writer. Days that hold
// a record already are asked about first.
class AbsenceEntry {
    Q_DECLARE_TR_FUNCTIONS(AbsenceEntry)

public:
    // The records of the days from..to in the log, by Julian day; none when it cannot be read.
    static QHash<qint64, RecordedDay> recordedDays(const QString& logFileName, const QString& separator,
                                                   const FlexSettings& settings, const QDate& from, const QDate& to,
                                                   const QTimeZone& zone);
    // Returns the records that reached the log; recorded are the log's recordedDays(). now dates
    // the change journal's lines.
    static QList<DayRecord> write(QWidget* parent, QList<DayRecord> records, const QString& logFileName,
                                  const QString& separator, const QHash<qint64, RecordedDay>& recorded,
                                  const QDateTime& now);
};
