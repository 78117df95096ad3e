/*
 * Folds the copies a sync engine left beside the log into the log's bytes, one after the other, so
 * that each copy meets the result of those before it. A query gets the result in memory, while run
 * writes it back and then clears the copies away. Both go through combine, which notes the copies
 * it cannot take in the report and returns the rest with the bytes it read. run depends on its
 * order: lock, read, merge, save, and then put aside what is in the saved log.
 */
#include "ConflictMerge.h"

#include "AtomicFile.h"
#include "ConflictCopies.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogLock.h"
#include "LogMerge.h"
#include "LogRows.h"
#include "MergeMemory.h"
#include "MergedText.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>

namespace {
// As long as the table's save waits: the day writer holds the lock only for one append.
constexpr int lockTimeoutMs = 5000;

// Days that an earlier copy already brought are not doubled, and the list stays in date order: 3
// and 5 May joined by 4 and 5 May give 3, 4 and 5 May.
void addDays(QList<QDate>& to, const QList<QDate>& days)
{
    for (const QDate& day : days) {
        if (!to.contains(day))
            to << day;
    }
    std::sort(to.begin(), to.end());
}
} // namespace

QString ConflictMerge::keptCopiesDirectory()
{
    return UserDirectories::state() + QStringLiteral("/stempuhr/conflict-copies");
}

// With an unreadable memory the bytes stay as they came and the returned list is empty. A copy
// that adds no record is in the list all the same, since the log already covers it.
QList<ConflictMerge::Copy> ConflictMerge::combine(QByteArray& log, const QStringList& copies, const QString& separator,
                                                  const FlexSettings& settings, Report& report)
{
    MergeMemory memory;
    if (!memory.load()) {
        // What the user removed here would come back.
        report.memoryUnreadable = true;
        return {};
    }
    const DayRule rule = settings.dayRule();
    QList<Copy> merged;
    for (const QString& copy : copies) {
        QByteArray bytes;
        switch (RegularFile::readUnfollowed(copy, LogFile::maxSize, bytes)) {
        case RegularFile::Status::Read:
            break;
        case RegularFile::Status::Missing:
            // Another instance merged it first.
            continue;
        case RegularFile::Status::Link:
            report.links << copy;
            continue;
        default:
            report.unreadable << copy;
            continue;
        }
        MergedText text(log, bytes, separator, rule);
        if (!text.isVersion()) {
            report.foreign << copy;
            continue;
        }
        const LogMerge::Result result = text.merge(memory);
        for (int row : result.leftOut)
            report.leftOut << text.copyRows().fields(row).join(separator);
        QList<QDate> recomputed;
        for (const QDate& day : std::as_const(result.sharedDays)) {
            if (!result.overlapDays.contains(day))
                recomputed << day;
        }
        if (!recomputed.isEmpty()) {
            LogRows rows = text.rows();
            LogMerge::shareDays(rows, recomputed, rule, QTimeZone::systemTimeZone(), settings.legalBreaks);
            text.setOvertimes(rows);
        }
        // The next copy is merged into these bytes, so a record that two copies hold is already in
        // the log the second time.
        text.replaceRest(log);
        addDays(report.recomputedDays, recomputed);
        report.added += result.added;
        addDays(report.sharedDays, result.sharedDays);
        addDays(report.overlapDays, result.overlapDays);
        merged << Copy{copy, bytes};
    }
    return merged;
}

bool ConflictMerge::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                         LogRows& rows, RegularFile::Status* status)
{
    QByteArray bytes;
    const RegularFile::Status read = RegularFile::read(logFileName, LogFile::maxSize, bytes);
    if (status)
        *status = read;
    // On this path rows is untouched, and status, if given, is already set.
    if (read != RegularFile::Status::Read)
        return false;
    const QStringList copies = ConflictCopies::of(logFileName);
    if (!copies.isEmpty()) {
        // What the report says of single copies is dropped here: when none of them can be merged,
        // the caller still gets the log's own records and true.
        Report ignored;
        combine(bytes, copies, separator, settings, ignored);
    }
    // The records are read once, from the bytes the merge left.
    LogRows merged;
    LogFile::parse(bytes, separator, merged);
    rows = std::move(merged);
    return true;
}

ConflictMerge::Report ConflictMerge::run(const QString& logFileName, const QString& separator,
                                         const FlexSettings& settings, const QDateTime& now)
{
    const QDate today = now.date();
    Report report;
    const QStringList copies = ConflictCopies::of(logFileName);
    if (copies.isEmpty())
        return report;
    LogLock lock(logFileName);
    QByteArray before;
    // The copies were listed before the lock, so one may be gone by now, and combine passes over
    // it. The log itself is read under the lock, because a record appended between reading and
    // saving would be overwritten.
    if (lock.acquire(lockTimeoutMs) == LogLock::Status::Busy ||
        RegularFile::read(logFileName, LogFile::maxSize, before) != RegularFile::Status::Read) {
        report.failed = true;
        return report;
    }
    QByteArray content = before;
    const QList<Copy> merged = combine(content, copies, separator, settings, report);
    if (merged.isEmpty())
        return report;
    QStringList copyNames;
    for (const Copy& copy : merged)
        copyNames << QFileInfo(copy.path).fileName();
    const LogChange change{QStringLiteral("Zusammenführung"), copyNames.join(QStringLiteral(", ")), now};
    // Equal bytes mean that the copies brought nothing new: the log is not rewritten, but they are
    // put aside. After a failed save none is moved, so the next run finds them again.
    if (content != before && LogFile().save(logFileName, content, change) != LogFile::WriteResult::Written) {
        report.failed = true;
        return report;
    }
    for (const Copy& copy : merged) {
        switch (putAside(copy, today)) {
        case PutAside::Done:
            ++report.copies;
            break;
        case PutAside::Failed:
            report.notPutAside << copy.path;
            break;
        case PutAside::Left:
            break;
        }
    }
    return report;
}

ConflictMerge::PutAside ConflictMerge::putAside(const Copy& copy, const QDate& today)
{
    const QDir kept(keptCopiesDirectory());
    if (!kept.mkpath(QStringLiteral(".")))
        return PutAside::Failed;
    for (const QFileInfo& old : kept.entryInfoList(QDir::Files | QDir::Hidden)) {
        // A file last changed on 1 March stays through 31 March (30 days) and goes on 1 April
        // (31).
        if (old.lastModified().date().daysTo(today) > keptCopyDays)
            QFile::remove(old.absoluteFilePath());
    }
    // The bytes that were merged are kept. A copy that changed since stays, to be merged again with
    // what it has now; one gone was put aside by another instance sharing the log.
    if (AtomicFile::write(kept.filePath(QFileInfo(copy.path).fileName()), copy.bytes) != AtomicFile::Result::Written)
        return PutAside::Failed;
    QByteArray now;
    const RegularFile::Status status = RegularFile::readUnfollowed(copy.path, LogFile::maxSize, now);
    if (status == RegularFile::Status::Missing || (status == RegularFile::Status::Read && now != copy.bytes))
        return PutAside::Left;
    if (status != RegularFile::Status::Read)
        return PutAside::Failed;
    if (QFile::remove(copy.path))
        return PutAside::Done;
    // A removal that failed because the file is already gone is no failure to report.
    return QFileInfo::exists(copy.path) ? PutAside::Failed : PutAside::Left;
}
