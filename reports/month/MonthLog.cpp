/*
 * Reads a log once and then builds its month sheets in layers: uncheckedSheet() gives the days and
 * totals, markedSheet() adds the journal's part, and sheet() sets the law check's findings on top.
 * read() loads the journal as well; after a direct construction the sheets carry no marks until
 * readJournal() is called. The day book and the law check work on the same rows.
 */
#include "MonthLog.h"

#include "FlexSettings.h"
#include "JournalCheck.h"
#include "LogFile.h"
#include "LogReading.h"
#include "LogRecord.h"
#include "LogRows.h"

std::unique_ptr<MonthLog> MonthLog::read(const QString& fileName, const QString& separator, const QString& hoursPerDay,
                                         const FlexSettings& settings, const QTimeZone& zone,
                                         RegularFile::Status* status, const Period& period)
{
    LogReading::Rows rows = LogReading::read(fileName, separator, settings, status);
    if (!rows)
        return nullptr;
    auto log = std::make_unique<MonthLog>(fileName, std::move(rows), hoursPerDay, settings, zone, period);
    log->readJournal(separator);
    return log;
}

void MonthLog::readJournal(const QString& logSeparator)
{
    // Kept before the early return below, because markedSheet() joins a record's fields with it to
    // look up the marks.
    separator = logSeparator;
    // Without a journal beside the log, its bytes are not needed: no second reading of a long log.
    if (JournalBook::filesOf(fileName).isEmpty()) {
        // Drops what an earlier call may have left, so that no old marks stay.
        journal = JournalBook();
        history = RecordHistory(journal);
        return;
    }
    // The log's own bytes, without its conflict copies: the check value is the log's.
    if (RegularFile::read(fileName, LogFile::maxSize, logBytes) != RegularFile::Status::Read)
        journal = JournalBook();
    // A log read for one month needs the journal's lines of that month and their sources alone.
    else if (!(period.first.isValid() ? journal.readPeriod(fileName, logBytes, period.first, period.last)
                                      : journal.read(fileName, logBytes)))
        journal = JournalBook();
    history = RecordHistory(journal);
}

namespace {
// The days the period's sheets show and its law check looks at.
DayBook::Span spanOf(const MonthLog::Period& period)
{
    if (!period.first.isValid() || !period.last.isValid())
        return {};
    const auto [first, last] = LawCheck::daysNeeded(period.first, period.last);
    return {first, last};
}
} // namespace

// Members are initialised in the order the class declares them. lawCheck takes the rows and the
// index from dayBook, so dayBook must stay declared before it. rows is moved into the book and
// empty afterwards, which is why the check asks the book for them.
MonthLog::MonthLog(const QString& fileName, std::shared_ptr<const LogRows> rows, const QString& hoursPerDay,
                   const FlexSettings& settings, const QTimeZone& zone, const Period& period,
                   const DayBook::RecordSink& everyRecord)
    : period(period)
    , fileName(fileName)
    , targets(settings.targets(), hoursPerDay)
    , dayBook(std::move(rows), settings.openingMinutes, settings.openingDate, settings.dayRule(), zone, spanOf(period),
              everyRecord)
    , lawCheck(dayBook.logRows(), dayBook.index(), settings.dayRule(), zone, settings.lawSettings())
{
}

MonthSheet MonthLog::sheet(const QDate& month, const QDate& today) const
{
    MonthSheet sheet = markedSheet(month, today);
    // The month's last day is the day before the next month's first: 1 February 2004 leads to 1
    // March and back to 29 February.
    sheet.setFindings(lawCheck.findings(sheet.firstDay(), sheet.firstDay().addMonths(1).addDays(-1), today));
    return sheet;
}

MonthSheet MonthLog::markedSheet(const QDate& month, const QDate& today) const
{
    MonthSheet sheet = uncheckedSheet(month, today);
    if (!history.hasJournal())
        return sheet;
    QStringList changes;
    for (const JournalBook::Entry& entry : journal.entries()) {
        if (JournalBook::touchesMonth(entry.line, sheet.firstDay()))
            changes << JournalBook::describe(entry.line);
    }
    sheet.addJournal(
        [this](const DayBook::Entry& entry) {
            // The history is asked with the record's whole line, rebuilt from its fields in
            // Latin-1, so the separator must be the one the log was read with.
            return history.marksText(LogRecord::join(entry.fields, separator).toLatin1());
        },
        changes, JournalCheck::monthValue(logBytes, journal, sheet.firstDay()));
    return sheet;
}

MonthSheet MonthLog::uncheckedSheet(const QDate& month, const QDate& today) const
{
    return MonthSheet(dayBook, targets, month.year(), month.month(), today);
}
