#pragma once

#include <QByteArray>
#include <QString>

class LogRows;

// Reads a log file into the table's rows and writes rows back. It remembers what it loaded, so that
// a save can tell records that others appended since then from other changes.
class LogFile {
public:
    enum class Change { Unchanged, Appended, Replaced };
    enum class WriteResult { Written, OpenFailed, CommitFailed };

    // Appends one record per line of more than 10 characters. Lines end in a line feed, carriage
    // return and line feed, or a lone carriage return; the last line needs no line end. Returns false,
    // leaving rows untouched, when the file cannot be read.
    bool load(const QString& fileName, const QString& separator, LogRows& rows);

    bool isLoadedFrom(const QString& fileName) const;
    // Compares the file with what was loaded from it or last saved to it. For Change::Appended,
    // appended receives the bytes added at its end.
    Change changeSinceLoad(QByteArray& appended) const;

    // One line per row: five fields, quoted where needed, Latin-1. Each line is traced.
    static QByteArray encode(const LogRows& rows, const QString& separator);
    // Replaces the file in one step, so that a failure leaves the old content.
    WriteResult save(const QString& fileName, const QByteArray& content);

    // Lines that hold more than white space.
    static int recordCount(const QByteArray& bytes);

    // A reader that never writes the file back, such as the month view, need not remember what it
    // loaded: that takes a hash of the whole file.
    void setReadOnly(bool readOnly) { readsOnly = readOnly; }

private:
    void remember(const QString& fileName, const QByteArray& content);

    bool readsOnly = false;
    QString loadedFileName;
    qint64 loadedSize = 0;
    QByteArray loadedHash;
};
