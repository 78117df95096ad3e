#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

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

    // Remembers the records of before that after no longer holds, stamped today, forgets what is
    // older than keptDays and writes the file in one step.
    bool rememberRemoved(const LogRows& before, const LogRows& after, const QDate& today);

private:
    bool save() const;

    QString filePath;
    QHash<QByteArray, QDate> removed;
};
