/*
 * Writes the journals' own findings first, then the log's changes from outside, and turns their
 * presence into the exit status.
 */
#include "ChangesCheckCommand.h"

#include "ChangeJournal.h"
#include "JournalCheck.h"
#include "JournalQuery.h"

#include <QTextStream>

int ChangesCheckCommand::run(const QString& month, QTextStream& out, QTextStream& err)
{
    JournalQuery query;
    const int status = query.read(month, err);
    // A status of 0 or more is the final exit status; a negative one means query is filled and the
    // check can go on.
    if (status >= 0)
        return status;
    const QStringList findings =
        query.book.findings() +
        JournalCheck::outsideChanges(query.log, query.book, ChangeJournal::storedComputer(), query.month);
    for (const QString& finding : findings)
        out << finding << Qt::endl;
    if (query.month.isValid())
        out << tr("Prüfwert %1: %2")
                   .arg(query.month.toString(QStringLiteral("MM.yyyy")),
                        JournalCheck::monthValue(query.log, query.book, query.month))
            << Qt::endl;
    // With a month given, its check value is the answer even without findings.
    if (findings.isEmpty() && !query.month.isValid())
        out << tr("Protokolldatei und Änderungsprotokolle stimmen überein.") << Qt::endl;
    return findings.isEmpty() ? 0 : 1;
}
