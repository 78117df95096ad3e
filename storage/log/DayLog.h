#pragma once

#include "AtomicFile.h"
#include "LogChange.h"

#include <QByteArray>
#include <QString>

// The one writer of the log: every record appended and every rewrite of the whole file goes
// through here, whoever asks for it (a Geht, an absence, the table's save, a merge of conflict copies),
// and each journals here what it changed (ChangeJournal), so that no writer can leave it out.
class DayLog {
public:
    // The day log is only ever appended to, one record per finished day. A record is appended whole
    // or not at all, always on a line of its own, and only to a regular file.
    static bool append(const QString& fileName, const QString& record, const LogChange& change);
    // Replaces the file in one step, so that a failure leaves the old content. A hard-linked log, or
    // one in a directory that takes no temporary file, is rewritten in place instead (InPlaceFile).
    static AtomicFile::Result replace(const QString& fileName, const QByteArray& content, const LogChange& change);
};
