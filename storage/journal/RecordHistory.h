#pragma once

#include "JournalBook.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the journals tell of a record: when it was written, whether after its day (and more than a
// week after), when it was last changed, or that it is older than the journal. Every reader that
// marks records (month view, timesheet, month export, log table) asks here.
class RecordHistory {
    Q_DECLARE_TR_FUNCTIONS(RecordHistory)

public:
    struct Marks {
        // When the record was first written; invalid when the journal does not know its first form.
        QDateTime written;
        // When it got its present form by a change; invalid when it never changed.
        QDateTime changed;
        // The journal knows the record in its present form.
        bool journaled = false;
        // Each step of its history in the journal's words, the oldest first.
        QStringList steps;
    };

    RecordHistory() = default;
    explicit RecordHistory(const JournalBook& book);

    // Whether there is any journal: without one, no record is marked.
    bool hasJournal() const { return journaled; }
    // record is a line of the log without its line end.
    Marks of(const QByteArray& record) const;
    // The marks in words, ", " between them: "nachgetragen am 14.03.2026", "nachgetragen nach mehr
    // als 7 Tagen (am 20.03.2026)", "geändert am 15.03.2026 09:12", "ohne Änderungsprotokoll";
    // empty for a record written on its day and never changed, and for every record without journal.
    QString marksText(const QByteArray& record) const;
    // Days after its day that a record may be written and still be on time.
    static constexpr int lateDays = 7;

private:
    // The entry that gave the record this form: this computer's or the other's own, before a merge's.
    int lastWriting(const QByteArray& record, const QDateTime& notAfter) const;

    QList<JournalBook::Entry> entries;
    bool journaled = false;
    QHash<QByteArray, QList<int>> byAfter;
};
