#pragma once

#include "JournalBook.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

// The log held against its journals: every record must be one the journals put there, or one the
// log held when its journal began. Also the check value of a month, which a printed timesheet
// carries, so that the paper can later be held against the files.
class JournalCheck {
    Q_DECLARE_TR_FUNCTIONS(JournalCheck)

public:
    // The records changed, added or removed outside the program, one line each; only those of the
    // month of first when it is valid. localComputer's latest opening line is where the check begins.
    static QStringList outsideChanges(const QByteArray& log, const JournalBook& book, const QString& localComputer,
                                      const QDate& first = {});
    // A short hex digest over the month's records and the journal lines of their changes.
    static QString monthValue(const QByteArray& log, const JournalBook& book, const QDate& first);
};
