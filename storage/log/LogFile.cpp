#include "LogFile.h"

#include "AtomicFile.h"
#include "DayLog.h"
#include "LogLock.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "RegularFile.h"
#include "Trace.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// The day writer holds the lock only for one append; longer means a writer that hangs.
constexpr int lockTimeoutMs = 5000;

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

bool readAll(const QString& fileName, QByteArray& bytes)
{
    return RegularFile::read(fileName, LogFile::maxSize, bytes) == RegularFile::Status::Read;
}

bool samePath(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    return a == b || a.absoluteFilePath() == b.absoluteFilePath();
}

// As QByteArray::count('\n'), by the C library's search: a long log's lines are counted before
// they are read.
qsizetype lineFeeds(const QByteArray& bytes)
{
    qsizetype count = 0;
    const char* const end = bytes.constData() + bytes.size();
    for (const char* pos = bytes.constData(); pos < end; ++count) {
        const void* found = std::memchr(pos, '\n', size_t(end - pos));
        if (!found)
            break;
        pos = static_cast<const char*>(found) + 1;
    }
    return count;
}

// The next of one byte from pos on, or end; kept between the lines, so that a log whose lines end
// in the other byte (CR alone, or LF alone) is searched once and not once a line.
class NextByte {
public:
    NextByte(char byte, const char* end)
        : byte(byte)
        , end(end)
    {
    }

    const char* from(const char* pos)
    {
        if (!found || pos > found) {
            const void* at = std::memchr(pos, byte, size_t(end - pos));
            found = at ? static_cast<const char*>(at) : end;
        }
        return found;
    }

private:
    char byte;
    const char* end;
    const char* found = nullptr;
};
} // namespace

bool LogFile::load(const QString& fileName, const QString& separator, LogRows& rows)
{
    QByteArray bytes;
    status = RegularFile::read(fileName, maxSize, bytes);
    if (status != RegularFile::Status::Read)
        return false;
    parse(bytes, separator, rows);
    if (!readsOnly)
        remember(fileName, bytes);
    return true;
}

void LogFile::parse(const QByteArray& bytes, const QString& separator, LogRows& rows)
{
    rows.reserve(rows.rowCount() + int(std::min<qsizetype>(lineFeeds(bytes) + 1, INT_MAX - rows.rowCount())),
                 bytes.size());
    // A separator beyond Latin-1 never occurs in the file's text; such lines take the general way.
    const QByteArray latin1Separator = separator.toLatin1();
    const bool plainSeparator = QString::fromLatin1(latin1Separator) == separator;
    const char* pos = bytes.constData();
    const char* const end = pos + bytes.size();
    // A line ends at LF, CR LF or a lone CR: two searches of the C library, as a loop over every
    // byte would cost a long log's reading more than the rest of its parsing.
    NextByte lineFeed('\n', end);
    NextByte carriageReturn('\r', end);
    while (pos < end) {
        const char* const lineEnd = std::min(lineFeed.from(pos), carriageReturn.from(pos));
        const QByteArrayView line(pos, lineEnd - pos);
        if (LogRecord::holdsRecord(line, latin1Separator)) {
            if (plainSeparator && !line.contains('"'))
                rows.appendSplitLine(line, latin1Separator);
            else
                rows.appendRecord(LogRecord::split(QString::fromLatin1(line), separator));
        }
        pos = lineEnd;
        if (pos < end && *pos == '\r')
            ++pos;
        if (pos < end && *pos == '\n')
            ++pos;
    }
}

bool LogFile::isLoadedFrom(const QString& fileName) const
{
    return !loadedFileName.isEmpty() && samePath(fileName, loadedFileName);
}

LogFile::Change LogFile::changeSinceLoad(QByteArray& appended) const
{
    QByteArray now;
    if (!readAll(loadedFileName, now) || now.size() < loadedSize)
        return Change::Replaced;
    if (hashOf(QByteArrayView(now).first(loadedSize)) != loadedHash)
        return Change::Replaced;
    if (now.size() == loadedSize)
        return Change::Unchanged;
    appended = now.mid(loadedSize);
    return Change::Appended;
}

QByteArray LogFile::encode(const LogRows& rows, const QString& separator)
{
    const QByteArray latin1Separator = separator.toLatin1();
    const bool plainSeparator = QString::fromLatin1(latin1Separator) == separator;
    QByteArray content;
    QByteArray line;
    for (int row = 0; row < rows.rowCount(); ++row) {
        line.clear();
        if (plainSeparator && joinsPlainly(rows, row, latin1Separator)) {
            for (int column = 0; column < LogRows::columnCount; ++column) {
                if (column > 0)
                    line += latin1Separator;
                line += rows.latin1Field(row, column);
            }
            line += '\n';
        } else {
            line = (LogRecord::join(rows.fields(row), separator) + QLatin1Char('\n')).toLatin1();
        }
        qCDebug(stempuhrTrace).noquote().nospace() << "-->" << QLatin1StringView(line);
        content += line;
    }
    return content;
}

bool LogFile::joinsPlainly(const LogRows& rows, int row, QByteArrayView separator)
{
    for (int column = 0; column < LogRows::columnCount; ++column) {
        if (!LogRecord::joinsPlainly(rows.latin1Field(row, column), separator))
            return false;
    }
    return true;
}

LogFile::WriteResult LogFile::save(const QString& fileName, const QByteArray& content, const LogChange& change)
{
    switch (DayLog::replace(fileName, content, change)) {
    case AtomicFile::Result::OpenFailed:
        return WriteResult::OpenFailed;
    case AtomicFile::Result::WriteFailed:
        return WriteResult::CommitFailed;
    case AtomicFile::Result::Written:
        break;
    }
    if (isLoadedFrom(fileName))
        remember(loadedFileName, content);
    return WriteResult::Written;
}

LogFile::SaveResult LogFile::saveKeepingAppended(const QString& fileName, const QByteArray& content,
                                                 bool replaceChanged, const LogChange& logChange, int* keptRecords)
{
    // Only an existing file can be a log the day writer appends to; a new export gets no lock file.
    // Where no lock file can be made, the save goes on without it.
    LogLock lock(fileName);
    if (QFileInfo::exists(fileName) && lock.acquire(lockTimeoutMs) == LogLock::Status::Busy)
        return SaveResult::Busy;
    Change change = Change::Unchanged;
    QByteArray appended;
    if (isLoadedFrom(fileName))
        change = changeSinceLoad(appended);
    if (change == Change::Replaced && !replaceChanged)
        return SaveResult::Changed;
    if (change != Change::Appended)
        appended.clear();
    switch (save(fileName, content + appended, logChange)) {
    case WriteResult::OpenFailed:
        return SaveResult::OpenFailed;
    case WriteResult::CommitFailed:
        return SaveResult::CommitFailed;
    case WriteResult::Written:
        break;
    }
    if (keptRecords)
        *keptRecords = recordCount(appended);
    return SaveResult::Written;
}

int LogFile::recordCount(const QByteArray& bytes)
{
    int count = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.trimmed().isEmpty())
            ++count;
    }
    return count;
}

void LogFile::remember(const QString& fileName, const QByteArray& content)
{
    loadedFileName = fileName;
    loadedSize = content.size();
    loadedHash = hashOf(content);
}
