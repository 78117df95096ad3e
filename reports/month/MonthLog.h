#pragma once

#include "DayBook.h"
#include "JournalBook.h"
#include "LawCheck.h"
#include "MonthSheet.h"
#include "MonthTargets.h"
#include "RecordHistory.h"
#include "RegularFile.h"

#include <memory>

class LogRows;
class QTimeZone;
struct FlexSettings;

// The log read once for the month view and the command line, with the flexitime settings that give
// its targets, holidays and opening balance. The records are the reading the account shares. A log
// read for one period (a month or a year of the command line) keeps only what that period's sheets
// and law check need, and is asked for nothing else; without a period, any month can be asked for.
class MonthLog {
public:
    using Period = DayBook::Span;

    // Nothing when the file cannot be read; status tells why.
    static std::unique_ptr<MonthLog> read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                          const FlexSettings& settings, const QTimeZone& zone,
                                          RegularFile::Status* status = nullptr, const Period& period = {});

    // The rows may be shared with other readers (LogReading); everyRecord hears of the records as
    // the book files them (DayBook).
    MonthLog(const QString& fileName, std::shared_ptr<const LogRows> rows, const QString& hoursPerDay,
             const FlexSettings& settings, const QTimeZone& zone, const Period& period = {},
             const DayBook::RecordSink& everyRecord = {});

    const DayBook& book() const { return dayBook; }
    // The file read, which no export may replace (OutputTarget).
    const QString& path() const { return fileName; }
    // The month's sheet with what the law check found in it, and the marks, changes and check value
    // of the log's change journal once it is read.
    MonthSheet sheet(const QDate& month, const QDate& today) const;
    // The same without the law check, for the records' export, which shows no findings.
    MonthSheet markedSheet(const QDate& month, const QDate& today) const;
    // Its days and totals alone, without the check and the journal, for a reader that checks a
    // longer period at once: each check passes over the whole log.
    MonthSheet uncheckedSheet(const QDate& month, const QDate& today) const;
    const LawCheck& check() const { return lawCheck; }
    // Reads every computer's journal beside the log; without one, the sheets carry no marks.
    void readJournal(const QString& separator);

private:
    Period period;
    QString separator;
    QByteArray logBytes;
    JournalBook journal;
    RecordHistory history;
    QString fileName;
    MonthTargets targets;
    DayBook dayBook;
    LawCheck lawCheck;
};
