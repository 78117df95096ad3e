#pragma once

#include "AtomicFile.h"
#include "LogChange.h"
#include "RegularFile.h"

#include <QByteArray>
#include <QString>

class LogRows;

// Reads a log file into the table's rows and writes rows back. It remembers what it loaded, so that
// a save can tell records that others appended since then from other changes.
class LogFile {
public:
    enum class Change { Unchanged, Appended, Replaced };
    enum class WriteResult { Written, OpenFailed, CommitFailed };
    enum class SaveResult { Written, Changed, Busy, OpenFailed, CommitFailed };

    // Larger files are refused rather than read into memory whole.
    static constexpr qint64 maxSize = qint64(1) << 30;

    // Appends one record per line that holds one (LogRecord::holdsRecord). Lines end in a line feed, carriage
    // return and line feed, or a lone carriage return; the last line needs no line end. Returns false,
    // leaving rows untouched, when the file cannot be read.
    bool load(const QString& fileName, const QString& separator, LogRows& rows);
    // The same for bytes already read.
    static void parse(const QByteArray& bytes, const QString& separator, LogRows& rows);
    // Why the last load failed, or Read.
    RegularFile::Status loadStatus() const { return status; }

    bool isLoadedFrom(const QString& fileName) const;
    // Compares the file with what was loaded from it or last saved to it. For Change::Appended,
    // appended receives the bytes added at its end.
    Change changeSinceLoad(QByteArray& appended) const;

    // One line per row: five fields, quoted where needed, Latin-1. Each line is traced.
    static QByteArray encode(const LogRows& rows, const QString& separator);
    // Replaces the file in one step, so that a failure leaves the old content. A hard-linked log, or
    // one in a directory that takes no temporary file, is rewritten in place instead (InPlaceFile).
    WriteResult save(const QString& fileName, const QByteArray& content, const LogChange& change);

    // Saves content under the lock beside the log, checking right before the replacement for records
    // appended since the load (by this program, or another machine sharing the home): they are kept
    // behind content, and keptRecords receives their number. Any other change gives Changed and leaves
    // the file alone, unless replaceChanged. Busy: another writer held the lock too long.
    SaveResult saveKeepingAppended(const QString& fileName, const QByteArray& content, bool replaceChanged,
                                   const LogChange& change, int* keptRecords = nullptr);

    // Lines that hold more than white space.
    static int recordCount(const QByteArray& bytes);

    // A reader that never writes the file back, such as the month view, need not remember what it
    // loaded: that takes a hash of the whole file.
    void setReadOnly(bool readOnly) { readsOnly = readOnly; }

private:
    void remember(const QString& fileName, const QByteArray& content);
    // Every field of the row is written as it stands.
    static bool joinsPlainly(const LogRows& rows, int row, QByteArrayView separator);

    bool readsOnly = false;
    QString loadedFileName;
    qint64 loadedSize = 0;
    QByteArray loadedHash;
    RegularFile::Status status = RegularFile::Status::Read;
};
