/*
 * Prints the journal's entries first and its unfinished ones after them, both through the same
 * month filter.
 */
#include "ChangesCommand.h"

#include "JournalQuery.h"

#include <QTextStream>

int ChangesCommand::run(const QString& month, QTextStream& out, QTextStream& err)
{
    JournalQuery query;
    const int status = query.read(month, err);
    // A negative status means go on; any other is returned as the exit status.
    if (status >= 0)
        return status;
    const auto wanted = [&query](const JournalLine& line) {
        // Without a valid month each line passes.
        return !query.month.isValid() || JournalBook::touchesMonth(line, query.month);
    };
    for (const JournalBook::Entry& entry : query.book.entries()) {
        if (wanted(entry.line))
            out << JournalBook::describe(entry.line) << Qt::endl;
    }
    for (const JournalBook::Entry& entry : query.book.unfinished()) {
        if (wanted(entry.line))
            out << JournalBook::describe(entry.line) << tr(" (nicht ausgeführt)") << Qt::endl;
    }
    return 0;
}
