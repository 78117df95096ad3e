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
    // Only what the sheets of first to last need, for a reader of that period: the changes that
    // touch a record the period's days can hold (DayRule::mayBelongTo) and every change those
    // records came from, at any time. Checks no chain, so findings() are not the whole check's.
    // For those records, entries() hold the lines read() gives, in the same order.
    bool readPeriod(const QString& logFileName, const QByteArray& log, const QDate& first, const QDate& last);
    // Whether the journals hold any change that landed, also one a period's reading passed over.
    bool hasChanges() const { return !done.isEmpty() || changesPassedOver; }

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
    struct Period {
        QDate first;
        QDate last;
    };
    // A line a period's reading passed over: it may still be where a kept record came from.
    struct PassedOver {
        QByteArray text;
        QString file;
        int lineNumber = 0;
    };

    bool readFiles(const QString& logFileName, const QByteArray& log, const Period* period);
    void readFile(const QString& path, const QByteArray& bytes, const QByteArray& log, const Period* period,
                  QList<PassedOver>& passedOver);
    // Reads, among the lines passed over, those that wrote a record a kept change came from, back
    // to each record's first form.
    void addSources(const QList<PassedOver>& passedOver, const Period& period);

    QList<Entry> done;
    QList<Entry> unfinishedEntries;
    QStringList found;
    QStringList failed;
    bool changesPassedOver = false;
};
