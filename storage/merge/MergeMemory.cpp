/*
 * Keeps a tab-separated file of records that were taken out of the log, each with the day of its
 * removal. In memory they form a hash from record key to day, and a second set holds the looser
 * keys of LogMerge::sameRecordKey, derived from that hash. rememberRemoved and forget load the
 * file again before they change it and then write it whole, so the lookups answer from the last
 * load or change.
 */
#include "MergeMemory.h"

#include "AtomicFile.h"
#include "LogMerge.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
constexpr qint64 maxSize = qint64(64) << 20;
const QString fieldSeparator = QStringLiteral("\t");
const QString dateFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

MergeMemory::MergeMemory(const QString& path)
    : filePath(path)
{
}

QString MergeMemory::defaultPath()
{
    return UserDirectories::state() + QStringLiteral("/stempuhr/merge-memory");
}

bool MergeMemory::load()
{
    removed.clear();
    QByteArray bytes;
    const RegularFile::Status status = RegularFile::read(filePath, maxSize, bytes);
    // A file where the folder should be holds no memory: nothing can have been remembered there.
    if (status == RegularFile::Status::Missing || !QFileInfo(QFileInfo(filePath).absolutePath()).isDir()) {
        rebuildSameKeys();
        return true;
    }
    if (status != RegularFile::Status::Read)
        return false;
    // One line a record: the day it was removed, then its five fields.
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        const QDate date = QDate::fromString(QString::fromLatin1(line.left(tab)), dateFormat);
        // The empty piece after the last line feed has no tab and is dropped here, as is a line
        // that does not begin with a date.
        if (tab < 0 || !date.isValid())
            continue;
        // The key is taken through LogRows, as rememberRemoved and forget take theirs, so that the
        // keys match.
        LogRows record;
        record.appendRecord(LogRecord::split(QString::fromLatin1(line.mid(tab + 1)), fieldSeparator));
        removed.insert(record.recordKey(0), date);
    }
    rebuildSameKeys();
    return true;
}

void MergeMemory::rebuildSameKeys()
{
    sameKeys.clear();
    for (auto it = removed.cbegin(); it != removed.cend(); ++it)
        sameKeys.insert(LogMerge::sameRecordKey(it.key()));
}

bool MergeMemory::rememberRemoved(const LogRows& before, const LogRows& after, const QDate& today)
{
    // Records are counted because equal ones can occur: with one twice in before and once in
    // after, the first row uses up the count and the second goes to gone.
    QHash<QByteArray, int> left;
    for (int row = 0; row < after.rowCount(); ++row)
        ++left[after.recordKey(row)];
    QList<int> gone;
    for (int row = 0; row < before.rowCount(); ++row) {
        // A key that after lacks enters the hash here with 0, hence the test for more than 0
        // below.
        int& count = left[before.recordKey(row)];
        if (count > 0)
            --count;
        else
            gone << row;
    }
    // What after holds beyond before was written anew: a record entered again is no longer removed.
    QList<QByteArray> written;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        if (it.value() > 0)
            written << it.key();
    }
    if (gone.isEmpty() && written.isEmpty())
        return true;
    if (!load())
        return false;
    const qsizetype known = removed.size();
    for (const QByteArray& key : std::as_const(written))
        removed.remove(key);
    // New records that were not remembered leave the memory as it was, so nothing is written.
    if (gone.isEmpty() && removed.size() == known)
        return true;
    for (int row : gone)
        removed.insert(before.recordKey(row), today);
    // An entry 183 days old stays, one of 184 days goes.
    for (auto it = removed.begin(); it != removed.end();)
        it = it.value().daysTo(today) > keptDays ? removed.erase(it) : std::next(it);
    rebuildSameKeys();
    return save();
}

bool MergeMemory::forget(const QStringList& fields)
{
    LogRows record;
    record.appendRecord(fields);
    if (!load())
        return false;
    if (removed.remove(record.recordKey(0)) == 0)
        return true;
    rebuildSameKeys();
    return save();
}

bool MergeMemory::save() const
{
    QByteArray content;
    for (auto it = removed.cbegin(); it != removed.cend(); ++it) {
        // Null characters part the fields within a key; in the file tabs do, where load splits
        // them again.
        QStringList fields = QString::fromLatin1(it.key()).split(QLatin1Char('\0'));
        content +=
            (it.value().toString(dateFormat) + fieldSeparator + LogRecord::join(fields, fieldSeparator)).toLatin1() +
            '\n';
    }
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    return AtomicFile::write(filePath, content) == AtomicFile::Result::Written;
}
