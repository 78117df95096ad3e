#pragma once

#include "RegularFile.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LogRows;
struct FlexSettings;

// The log and its conflict copies (ConflictCopies) combined record by record (LogMerge): read for
// the queries without touching the folder, or written back as the log so that the copies can go.
class ConflictMerge {
public:
    struct Report {
        int added = 0;
        // Copies merged into the log and put aside in the state directory.
        int copies = 0;
        // Copies that could not be read; they stay where they are.
        QStringList unreadable;
        // Copies that are symbolic links, and copies with lines that are no records of the log: none
        // of them is read into the log, and they stay too.
        QStringList links;
        QStringList foreign;
        // Records of the copies left out because this computer's user removed them, as their lines.
        QStringList leftOut;
        // Copies merged but not put aside (the state directory takes no file); they stay too, and
        // merging them again adds nothing.
        QStringList notPutAside;
        // Days with records of both computers, those among them whose shares were given again, and
        // those whose records overlap.
        QList<QDate> sharedDays;
        QList<QDate> recomputedDays;
        QList<QDate> overlapDays;
        // The log could not be read, locked or written: every copy stays.
        bool failed = false;
        // The merge memory could not be read: nothing is merged, so that no removed record returns.
        bool memoryUnreadable = false;

        bool isEmpty() const
        {
            return copies == 0 && unreadable.isEmpty() && links.isEmpty() && foreign.isEmpty() &&
                   notPutAside.isEmpty() && !failed && !memoryUnreadable;
        }
    };

    static constexpr int keptCopyDays = 30;

    // The log's records as the merge would leave them; false when the log cannot be read, and
    // status tells why. The flexitime settings give the day rule and whether the law's breaks are
    // taken off.
    static bool read(const QString& logFileName, const QString& separator, const FlexSettings& settings, LogRows& rows,
                     RegularFile::Status* status = nullptr);

    // Writes the merged log under the log's lock, as every rewrite of it, and only then moves each
    // merged copy into the state directory, where copies older than keptCopyDays are removed.
    static Report run(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                      const QDateTime& now);

    static QString keptCopiesDirectory();

private:
    // A copy merged, with the bytes that were.
    struct Copy {
        QString path;
        QByteArray bytes;
    };

    // Merges each copy into the log's bytes.
    static QList<Copy> combine(QByteArray& log, const QStringList& copies, const QString& separator,
                               const FlexSettings& settings, Report& report);
    // Left: the copy changed or went since it was read, and is no longer this merge's.
    enum class PutAside { Done, Failed, Left };
    static PutAside putAside(const Copy& copy, const QDate& today);
};
