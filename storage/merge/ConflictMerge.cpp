#include "ConflictMerge.h"

#include "AtomicFile.h"
#include "ConflictCopies.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogLock.h"
#include "LogMerge.h"
#include "LogRows.h"
#include "MergeMemory.h"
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

bool readRows(const QString& fileName, const QString& separator, QByteArray& bytes, LogRows& rows,
              RegularFile::Status* status = nullptr)
{
    const RegularFile::Status read = RegularFile::read(fileName, LogFile::maxSize, bytes);
    if (status)
        *status = read;
    if (read != RegularFile::Status::Read)
        return false;
    LogFile::parse(bytes, separator, rows);
    return true;
}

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

void ConflictMerge::combine(LogRows& rows, const QStringList& copies, const QString& separator,
                            const FlexSettings& settings, Report& report, QStringList* merged)
{
    const DayRule rule = settings.dayRule();
    MergeMemory memory;
    memory.load();
    for (const QString& copy : copies) {
        QByteArray bytes;
        LogRows copyRows;
        if (!readRows(copy, separator, bytes, copyRows)) {
            report.unreadable << copy;
            continue;
        }
        LogMerge::Result result = LogMerge::merge(rows, copyRows, memory, rule);
        rows = std::move(result.rows);
        QList<QDate> recomputed;
        for (const QDate& day : std::as_const(result.sharedDays)) {
            if (!result.overlapDays.contains(day))
                recomputed << day;
        }
        LogMerge::shareDays(rows, recomputed, rule, QTimeZone::systemTimeZone(), settings.legalBreaks);
        addDays(report.recomputedDays, recomputed);
        report.added += result.added;
        addDays(report.sharedDays, result.sharedDays);
        addDays(report.overlapDays, result.overlapDays);
        if (merged)
            *merged << copy;
    }
}

bool ConflictMerge::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                         LogRows& rows, RegularFile::Status* status)
{
    QByteArray bytes;
    LogRows logRows;
    if (!readRows(logFileName, separator, bytes, logRows, status))
        return false;
    const QStringList copies = ConflictCopies::of(logFileName);
    if (!copies.isEmpty()) {
        Report ignored;
        combine(logRows, copies, separator, settings, ignored, nullptr);
    }
    rows = std::move(logRows);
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
    LogRows rows;
    if (lock.acquire(lockTimeoutMs) == LogLock::Status::Busy || !readRows(logFileName, separator, before, rows)) {
        report.failed = true;
        return report;
    }
    QStringList merged;
    combine(rows, copies, separator, settings, report, &merged);
    if (merged.isEmpty())
        return report;
    const QByteArray content = LogFile::encode(rows, separator);
    QStringList copyNames;
    for (const QString& copy : std::as_const(merged))
        copyNames << QFileInfo(copy).fileName();
    const LogChange change{QStringLiteral("Zusammenführung"), copyNames.join(QStringLiteral(", ")), now};
    if (content != before && LogFile().save(logFileName, content, change) != LogFile::WriteResult::Written) {
        report.failed = true;
        return report;
    }
    for (const QString& copy : std::as_const(merged)) {
        if (putAside(copy, today))
            ++report.copies;
        else
            report.notPutAside << copy;
    }
    return report;
}

bool ConflictMerge::putAside(const QString& copy, const QDate& today)
{
    const QDir kept(keptCopiesDirectory());
    if (!kept.mkpath(QStringLiteral(".")))
        return false;
    for (const QFileInfo& old : kept.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (old.lastModified().date().daysTo(today) > keptCopyDays)
            QFile::remove(old.absoluteFilePath());
    }
    QByteArray bytes;
    if (RegularFile::read(copy, LogFile::maxSize, bytes) != RegularFile::Status::Read ||
        AtomicFile::write(kept.filePath(QFileInfo(copy).fileName()), bytes) != AtomicFile::Result::Written)
        return false;
    return QFile::remove(copy);
}
