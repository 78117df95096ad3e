#pragma once

#include <QString>
#include <QStringList>

// The copies a sync engine leaves beside the log when both computers changed it before they saw
// each other: Syncthing's "times.sync-conflict-20261224-153939-BT7744Z.csv", Nextcloud's and
// ownCloud's "times (conflicted copy 2026-12-24 153939).csv", also with the user's name before the
// date. Each engine splits off the extension as it does, so a hidden log has its own forms.
class ConflictCopies {
public:
    // Whether copyName (a file name without directory) is a conflict copy of the log named logName.
    static bool isCopyOf(const QString& copyName, const QString& logName);
    // The copies beside the log, as full paths, in name order (so, per engine, oldest first). A FIFO
    // or device under such a name is listed too, for the merge to refuse and tell.
    static QStringList of(const QString& logFileName);
};
