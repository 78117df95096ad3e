#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class LogRows;

// What this computer's user took out of the log in the table: removed records and the old text of
// changed ones. It lives in the user's state directory, outside the synced folder, for some months,
// so that a conflict copy made before the change does not bring such a record back.
class MergeMemory {
public:
    static constexpr int keptDays = 183;

    explicit MergeMemory(const QString& path = defaultPath());
    static QString defaultPath();

    // A missing file is an empty memory; false when the file is there but cannot be read.
    bool load();
    bool remembers(const QByteArray& recordKey) const { return removed.contains(recordKey); }
    // The same for LogMerge::sameRecordKey: a stint remembered with another share of its day.
    bool remembersSame(const QByteArray& sameRecordKey) const { return sameKeys.contains(sameRecordKey); }

    // Remembers the records of before that after no longer holds, stamped today, forgets the records
    // that after holds beyond before (entered again), and what is older than keptDays, and writes
    // the file in one step.
    bool rememberRemoved(const LogRows& before, const LogRows& after, const QDate& today);

    // A record written again (a day, an absence) is no longer removed.
    bool forget(const QStringList& fields);

private:
    bool save() const;
    void rebuildSameKeys();

    QString filePath;
    QHash<QByteArray, QDate> removed;
    QSet<QByteArray> sameKeys;
};
