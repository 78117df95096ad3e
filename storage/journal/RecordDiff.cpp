/*
 * Finds what differs between two states of the log, whatever the order of their lines. between
 * cuts off the equal beginning and end, splits the rest with records, cancels equal records by
 * counting them and pairs what is left by date; touchPast then judges such a list against a given
 * day. Nothing is kept between calls.
 */
#include "RecordDiff.h"

#include "JournalBook.h"

#include <QHash>

namespace {
// A record's date field, as its first ten characters: "12.03.2026".
QByteArrayView dateOf(const QByteArray& record)
{
    return QByteArrayView(record).first(qMin<qsizetype>(10, record.size()));
}
} // namespace

// A last line without a line end still counts. One carriage return before the line end is dropped,
// so a log with CRLF ends gives the same records as one with LF.
QList<QByteArray> RecordDiff::records(const QByteArray& content)
{
    QList<QByteArray> records;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArray line = content.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            records << line;
        start = end + 1;
    }
    return records;
}

QList<RecordDiff::Change> RecordDiff::between(const QByteArray& oldContent, const QByteArray& newContent)
{
    if (oldContent == newContent)
        return {};
    // A save of a long log changes a few records: the byte-equal beginning and end are not split.
    const qsizetype shorter = qMin(oldContent.size(), newContent.size());
    qsizetype head = 0;
    while (head < shorter && oldContent[head] == newContent[head])
        ++head;
    // Back to the start of the line that holds the first difference. With head at 0 the search
    // would start at -1, which Qt counts from the end, hence the separate case.
    head = head > 0 ? oldContent.lastIndexOf('\n', head - 1) + 1 : 0;
    const auto oldAt = [&oldContent](qsizetype fromEnd) { return oldContent[oldContent.size() - 1 - fromEnd]; };
    const auto newAt = [&newContent](qsizetype fromEnd) { return newContent[newContent.size() - 1 - fromEnd]; };
    qsizetype tail = 0;
    // Limited to what the head left of the shorter content, so that the two never overlap.
    while (tail < shorter - head && oldAt(tail) == newAt(tail))
        ++tail;
    // Back to the start of a line in both, so that no record is cut.
    while (tail > 0 && !(tail < oldContent.size() - head && tail < newContent.size() - head && oldAt(tail) == '\n' &&
                         newAt(tail) == '\n'))
        --tail;
    const QList<QByteArray> oldRecords = records(oldContent.mid(head, oldContent.size() - head - tail));
    const QList<QByteArray> newRecords = records(newContent.mid(head, newContent.size() - head - tail));
    QHash<QByteArray, int> balance;
    for (const QByteArray& record : newRecords)
        ++balance[record];
    QList<QByteArray> removed;
    // Each old record uses up one equal new one: with A twice before and once now, the first A
    // cancels and the second counts as removed. What stays above zero in balance was added.
    for (const QByteArray& record : oldRecords) {
        int& count = balance[record];
        if (count > 0)
            --count;
        else
            removed << record;
    }
    QList<QByteArray> added;
    for (const QByteArray& record : newRecords) {
        int& count = balance[record];
        if (count > 0) {
            --count;
            added << record;
        }
    }
    QList<Change> changes;
    for (const QByteArray& record : std::as_const(removed)) {
        // The first added record of the same date becomes the partner and leaves the list, so it
        // cannot be paired twice.
        const auto partner = std::find_if(added.begin(), added.end(),
                                          [&record](const QByteArray& a) { return dateOf(a) == dateOf(record); });
        if (partner == added.end()) {
            changes.append({record, {}});
            continue;
        }
        changes.append({record, *partner});
        added.erase(partner);
    }
    for (const QByteArray& record : std::as_const(added))
        changes.append({{}, record});
    return changes;
}

bool RecordDiff::touchPast(const QList<Change>& changes, const QDate& today)
{
    for (const Change& change : changes) {
        const QDate day = JournalBook::dateOf(change.before.isEmpty() ? change.after : change.before);
        // A record added for yesterday gives daysTo 1 and does not count as past; one for the day
        // before gives 2 and does. A change or removal counts from yesterday back.
        if (day.isValid() && (change.before.isEmpty() ? day.daysTo(today) > 1 : day < today))
            return true;
    }
    return false;
}
