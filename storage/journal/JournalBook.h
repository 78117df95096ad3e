#pragma once

#include "JournalLine.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Every computer's journal beside a log, read together by moment, each chain checked. Only reads:
// a change left pending by a crash counts as done when the log holds it, and is told otherwise.
class JournalBook {
    Q_DECLARE_TR_FUNCTIONS(JournalBook)

public:
    struct Entry {
        JournalLine line;
        QString file;
        int lineNumber = 0;
    };

    // False when a journal beside the log cannot be read; the reasons are in failures().
    bool read(const QString& logFileName, const QByteArray& log);

    // The changes that landed, opening lines too, in the order of their moments.
    const QList<Entry>& entries() const { return done; }
    // The changes whose lines were written but which never reached the log (a crash, a failed write).
    const QList<Entry>& unfinished() const { return unfinishedEntries; }
    // What does not agree inside the journals: a broken chain, an unreadable line, a change that
    // a chain begun anew and why; one line each, with file and line.
    const QStringList& findings() const { return found; }
    const QStringList& failures() const { return failed; }

    // The journals beside the log, as full paths, in name order.
    static QStringList filesOf(const QString& logFileName);
    // The date of a record by its date field; invalid for no record.
    static QDate dateOf(const QByteArray& record);
    // Whether the change touches a record of the month of first.
    static bool touchesMonth(const JournalLine& line, const QDate& first);
    // One change in words, as the timesheet and the command line show it.
    static QString describe(const JournalLine& line);

private:
    void readFile(const QString& path, const QByteArray& bytes, const QByteArray& log);

    QList<Entry> done;
    QList<Entry> unfinishedEntries;
    QStringList found;
    QStringList failed;
};
