/*
 * Reconstructs a record's past from the journal entries by following them from the after text to
 * the before text. The constructor indexes the entries by after text; of starts at the last
 * writing of the record and asks lastWriting again for the form before it, and marksText puts the
 * result into words. entries must stay as built, since byAfter holds positions in it.
 */
#include "RecordHistory.h"

namespace {
bool isMerge(const JournalLine& line)
{
    return line.what == QStringLiteral("Zusammenführung");
}
} // namespace

RecordHistory::RecordHistory(const JournalBook& book)
    : entries(book.entries())
    , journaled(book.hasChanges())
{
    for (int i = 0; i < entries.size(); ++i) {
        // Openings and removals leave no record behind, so they are not indexed.
        if (!entries[i].line.isOpening() && !entries[i].line.after.isEmpty())
            byAfter[entries[i].line.after] << i;
    }
}

// Searches from the last entry back and returns the first that is no merge, or else the last
// merge; -1 when no entry fits. An invalid notAfter sets no limit.
int RecordHistory::lastWriting(const QByteArray& record, const QDateTime& notAfter) const
{
    int merge = -1;
    const QList<int> candidates = byAfter.value(record);
    for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
        const JournalLine& line = entries[*it].line;
        if (notAfter.isValid() && line.moment > notAfter)
            continue;
        // A record the other computer wrote was written when its own journal says, not when it came here.
        if (!isMerge(line))
            return *it;
        if (merge < 0)
            merge = *it;
    }
    return merge;
}

RecordHistory::Marks RecordHistory::of(const QByteArray& record) const
{
    Marks marks;
    int at = lastWriting(record, {});
    marks.journaled = at >= 0;
    // Back through the changes to the record's first form; a bound against a journal that loops.
    for (int steps = 0; at >= 0 && steps < 1000; ++steps) {
        const JournalLine& line = entries[at].line;
        marks.steps.prepend(JournalBook::describe(line));
        if (line.before.isEmpty()) {
            marks.written = line.moment;
            break;
        }
        // The walk runs backwards, so the first change met is the latest.
        if (!marks.changed.isValid())
            marks.changed = line.moment;
        // When no entry wrote the earlier form, at becomes -1 and written stays invalid.
        at = lastWriting(line.before, line.moment);
    }
    return marks;
}

QString RecordHistory::marksText(const QByteArray& record) const
{
    if (!hasJournal())
        return {};
    const Marks marks = of(record);
    if (!marks.journaled)
        return tr("ohne Änderungsprotokoll");
    QStringList texts;
    const QDate day = JournalBook::dateOf(record);
    if (marks.written.isValid() && day.isValid() && marks.written.date() > day) {
        const QString date = marks.written.toString(QStringLiteral("dd.MM.yyyy"));
        // For a record of 12.03., writing on 19.03. is 7 days and gets the plain note; 20.03. is 8
        // and gets the other.
        texts << (day.daysTo(marks.written.date()) > lateDays
                      ? tr("nachgetragen nach mehr als 7 Tagen (am %1)").arg(date)
                      : tr("nachgetragen am %1").arg(date));
    }
    if (marks.changed.isValid())
        texts << tr("geändert am %1").arg(marks.changed.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    return texts.join(QStringLiteral(", "));
}
