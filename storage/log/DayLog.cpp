/*
 * Writes the log file, either one record at its end or the whole content anew, and brackets a
 * journaled write with begin and finish of ChangeJournal. begin must come before the first byte
 * and finish once the outcome is known, so that a crash in between leaves a pending line to
 * settle. A rewrite goes through AtomicFile where possible and through InPlaceFile otherwise.
 */
#include "DayLog.h"

#include "ChangeJournal.h"
#include "InPlaceFile.h"
#include "LogFile.h"
#include "LogLock.h"
#include "RegularFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Long enough for a table save of a large log; a holder that never lets go must not cost the day.
constexpr int lockTimeoutMs = 10000;

// write may take only part of the bytes, so the loop goes on from where it stopped. A return of 0
// counts as failure, or the loop might not end.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* pos = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, pos, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        pos += written;
        left -= written;
    }
    return true;
}

// An empty file needs no line end before its first record. A failed read counts as a missing line
// end: at worst that adds a blank line, which is no record.
bool endsWithLineEnd(int fd, off_t size)
{
    char last = '\n';
    return size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && (last == '\n' || last == '\r'));
}

QByteArray contentOf(const QString& fileName)
{
    QByteArray content;
    RegularFile::read(fileName, LogFile::maxSize, content);
    return content;
}

bool appendTo(int fd, const QString& fileName, const QByteArray& record, const LogChange& change)
{
    struct stat info {};
    // Checked on the open descriptor, not the path, so that the answer holds for the very file
    // written to.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const off_t oldSize = info.st_size;
    const QByteArray bytes = endsWithLineEnd(fd, oldSize) ? record : '\n' + record;
    ChangeJournal journal(fileName);
    // begin gets the size the log will have: 100 bytes without a final line end plus a record of
    // 40 give 141. records strips the line end, so the journal holds the record in the form that
    // RecordDiff compares.
    if (change.isJournaled())
        journal.begin(change, {{{}, RecordDiff::records(record).value(0)}}, oldSize + bytes.size(),
                      [&fileName] { return contentOf(fileName); });
    // Synced before finish(true), so that the journal does not call a change done that is not yet
    // on the disk.
    if (writeAll(fd, bytes) && ::fsync(fd) == 0) {
        journal.finish(true);
        return true;
    }
    // Half a record would glue the next day onto it: give the file back its old end.
    if (::ftruncate(fd, oldSize) != 0)
        qWarning("Could not cut the log back to %lld bytes", static_cast<long long>(oldSize));
    journal.finish(false);
    return false;
}

AtomicFile::Result rewrite(const QString& fileName, const QByteArray& content)
{
    // Replacing a hard-linked log would leave the other names with the old records.
    if (InPlaceFile::hasOtherLinks(fileName))
        return InPlaceFile::write(fileName, content);
    const AtomicFile::Result result = AtomicFile::write(fileName, content);
    // Only a failure to open is tried again in place, and only for a file that exists, since
    // InPlaceFile creates none.
    if (result != AtomicFile::Result::OpenFailed || !QFileInfo(fileName).isFile())
        return result;
    qWarning("No temporary file possible beside %s; rewriting it in place", qPrintable(fileName));
    return InPlaceFile::write(fileName, content);
}
} // namespace

bool DayLog::append(const QString& fileName, const QString& record, const LogChange& change)
{
    if (fileName.isEmpty())
        return false;
    LogLock lock(fileName);
    if (lock.acquire(lockTimeoutMs) == LogLock::Status::Busy)
        qWarning("The log is still locked by another writer, appending anyway: %s", qPrintable(fileName));
    // Readable to look at the last byte; non-blocking, so that a FIFO cannot hang the program.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = appendTo(fd, fileName, record.toLatin1(), change);
    // close stands first, so that the descriptor is closed even when the write failed.
    return ::close(fd) == 0 && written;
}

AtomicFile::Result DayLog::replace(const QString& fileName, const QByteArray& content, const LogChange& change)
{
    if (!change.isJournaled())
        return rewrite(fileName, content);
    // Read before the rewrite, since the old records are needed for the comparison and for the
    // journal.
    const QByteArray before = contentOf(fileName);
    const QList<RecordDiff::Change> changes = RecordDiff::between(before, content);
    // A new order or changed blank lines must still reach the file, though there is no record to
    // journal.
    if (changes.isEmpty())
        return rewrite(fileName, content);
    ChangeJournal journal(fileName);
    journal.begin(change, changes, content.size(), [&before] { return before; });
    const AtomicFile::Result result = rewrite(fileName, content);
    journal.finish(result == AtomicFile::Result::Written);
    return result;
}
