/*
 * Loads a log into rows, encodes rows back into bytes and saves them. Size and hash of the loaded
 * bytes are remembered, so that changeSinceLoad() can tell later whether the file on disk is the
 * same, has grown or is a different one.
 */
#include "LogFile.h"

#include "AtomicFile.h"
#include "LogRecord.h"
#include "LogRows.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace {
const int shortestRecord = 11;

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

bool readAll(const QString& fileName, QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool samePath(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // Comparing absolute paths lets a relative and an absolute spelling of one file match.
    return a == b || a.absoluteFilePath() == b.absoluteFilePath();
}
} // namespace

bool LogFile::load(const QString& fileName, const QString& separator, LogRows& rows)
{
    QByteArray bytes;
    if (!readAll(fileName, bytes))
        return false;
    // Estimates one row more than there are line feeds, for a last line without one. The cap keeps
    // the sum within int. Rows already present stay in place.
    rows.reserve(rows.rowCount() + int(std::min<qsizetype>(bytes.count('\n') + 1, INT_MAX - rows.rowCount())));
    const char* pos = bytes.constData();
    const char* const end = pos + bytes.size();
    while (pos < end) {
        const char* lineEnd = pos;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        if (lineEnd - pos >= shortestRecord)
            rows.appendRecord(LogRecord::split(QString::fromLatin1(pos, lineEnd - pos), separator));
        // Steps over one line end, be it "\n", "\r\n" or a lone "\r".
        pos = lineEnd;
        if (pos < end && *pos == '\r')
            ++pos;
        if (pos < end && *pos == '\n')
            ++pos;
    }
    if (!readsOnly)
        remember(fileName, bytes);
    return true;
}

bool LogFile::isLoadedFrom(const QString& fileName) const
{
    return !loadedFileName.isEmpty() && samePath(fileName, loadedFileName);
}

// Needs an earlier load. With 100 bytes remembered and 130 found, an equal hash over the first 100
// means that the last 30 were appended. A shorter or unreadable file counts as replaced; the size
// check must come first, as first() needs that many bytes.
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
    QByteArray content;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QString line = LogRecord::join(rows.fields(row), separator) + QLatin1Char('\n');
        qDebug().noquote().nospace() << "-->" << line;
        content += line.toLatin1();
    }
    return content;
}

LogFile::WriteResult LogFile::save(const QString& fileName, const QByteArray& content)
{
    switch (AtomicFile::write(fileName, content)) {
    case AtomicFile::Result::OpenFailed:
        return WriteResult::OpenFailed;
    case AtomicFile::Result::WriteFailed:
        return WriteResult::CommitFailed;
    case AtomicFile::Result::Written:
        break;
    }
    // Our own write must not look like a foreign change later. Saving to another file leaves the
    // remembered state alone.
    if (isLoadedFrom(fileName))
        remember(loadedFileName, content);
    return WriteResult::Written;
}

int LogFile::recordCount(const QByteArray& bytes)
{
    int count = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        // trimmed() also removes a "\r", so blank lines with Windows line ends do not count.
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
