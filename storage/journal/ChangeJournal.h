#pragma once

#include "JournalLine.h"
#include "LogChange.h"
#include "RecordDiff.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The journal of one computer's changes to the log, beside the log so that it travels with it, in
// a file of its own per computer so that no sync engine ever makes a conflict copy of it. Lines
// are only ever appended. A change's lines are written pending and flushed before the log is
// touched, and marked done once the log holds it (or not done): a kill at any moment leaves log
// and journal agreeing. The journal never stops a record: a failure is told, the log written.
class ChangeJournal {
public:
    // The journal's file is named from the log's and the computer's: "times.csv.aenderungen-laptop".
    explicit ChangeJournal(const QString& logFileName, const QString& computer = localComputer());
    ~ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // This computer's name as its journal's file name carries it: the host name and a short random
    // part, made once and kept in the state directory.
    static QString localComputer();
    // The same without making one: empty while this computer has written no journal.
    static QString storedComputer();
    // A name with only letters, digits, - and _.
    static QString safeName(const QString& name);
    static QString fileName(const QString& logFileName, const QString& computer);
    // The name's part after the log's name, to find every computer's journal beside the log.
    static QString namePrefix(const QString& logFileName);
    QString fileName() const { return path; }
    // The reason an opening line gives when no journal was there before.
    static QString firstOpening() { return QStringLiteral("neues Änderungsprotokoll"); }

    // Writes the change's lines pending, after settling a change left pending by a crash and
    // opening a new chain where none can be continued. logBefore reads the log as it stands; it is
    // asked only for an opening line or a settling. False when the journal cannot be written.
    bool begin(const LogChange& change, const QList<RecordDiff::Change>& changes, qint64 logSizeAfter,
               const std::function<QByteArray()>& logBefore);
    // Marks the pending lines as done or not done.
    void finish(bool landed);

    // Whether the change of a pending group of lines is in the log.
    static bool landed(const QList<JournalLine>& group, const QByteArray& log);
    // The opening line's after field: the log by name, record count and SHA-256 of its bytes, and a
    // sum over its records that the check compares whatever their order.
    static QByteArray logSummary(const QString& logName, const QByteArray& log);
    static QByteArray recordSum(const QList<QByteArray>& records);

    // Told whenever a change reached the log but not the journal, with the journal's name; the
    // window tells it once.
    static void setFailureHandler(std::function<void(const QString&)> handler);

private:
    struct Tail {
        QByteArray lastHash;
        QList<JournalLine> pending;
        QList<qint64> pendingOffsets;
        QString finding;
    };
    Tail readTail(qint64 size);
    QString foreignLog(qint64 size);
    QString missingFinding() const;
    void settle(const Tail& tail, const QByteArray& log);
    bool writeAt(qint64 offset, const QByteArray& bytes);
    void fail();
    void tell() const;

    QString logFileName;
    QString computer;
    QString path;
    int fd = -1;
    QList<qint64> markOffsets;
    bool unwritten = false;
};
