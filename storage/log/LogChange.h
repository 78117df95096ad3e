#pragma once

#include <QDateTime>
#include <QString>

// Why the log is written, for its change journal: what did it ("Geht", "Tabelle", ...), the
// user's reason if one was given, and the moment by the writer's clock. A change without a name
// is not journaled: the same writer saves an export elsewhere.
struct LogChange {
    QString what;
    QString reason;
    QDateTime moment;

    bool isJournaled() const { return !what.isEmpty(); }
};
