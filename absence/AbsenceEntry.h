#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class QWidget;

// Appends the records of an absence to the log, one by one through the day writer. Days that hold
// a record already are asked about first.
class AbsenceEntry {
    Q_DECLARE_TR_FUNCTIONS(AbsenceEntry)

public:
    // Returns the records that reached the log.
    static QList<QStringList> write(QWidget* parent, QList<QStringList> records, const QString& logFileName,
                                    const QString& separator);

private:
    static QList<QStringList> alreadyRecorded(const QList<QStringList>& records, const QString& logFileName,
                                              const QString& separator);
};
