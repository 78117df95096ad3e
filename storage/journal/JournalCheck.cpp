/*
 * Checks a log against its journals by undoing the journaled changes in memory. outsideChanges
 * counts the log's records, takes away what the journal lines wrote and adds back what they
 * replaced; the rest should be the log as the opening line described it, and differences are told
 * as changes made elsewhere. monthValue condenses a month's records and journal lines into a short
 * value that can be compared. Both work on a book that has been read already and rely on its
 * entries being in order of moment.
 */
#include "JournalCheck.h"

#include "ChangeJournal.h"
#include "RecordDiff.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {
bool inMonth(const QByteArray& record, const QDate& first)
{
    // An invalid date stands for no limit, so every record passes.
    if (!first.isValid())
        return true;
    const QDate date = JournalBook::dateOf(record);
    return date.year() == first.year() && date.month() == first.month();
}

// The latest opening line of the computer, else of any: where the log was last taken as it stood.
qsizetype baseOf(const QList<JournalBook::Entry>& entries, const QString& localComputer)
{
    // Searching from the end finds the latest opening first; -1 means that no journal has one.
    qsizetype any = -1;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (!entries[i].line.isOpening())
            continue;
        if (entries[i].line.computer == localComputer)
            return i;
        if (any < 0)
            any = i;
    }
    return any;
}
} // namespace

QStringList JournalCheck::outsideChanges(const QByteArray& log, const JournalBook& book, const QString& localComputer,
                                         const QDate& first)
{
    const QList<QByteArray> records = RecordDiff::records(log);
    const QList<JournalBook::Entry>& entries = book.entries();
    const qsizetype base = baseOf(entries, localComputer);
    if (base < 0) {
        if (records.isEmpty())
            return {};
        return {tr("kein Änderungsprotokoll: %n Einträge ohne Änderungsprotokoll", nullptr, int(records.size()))};
    }
    const JournalBook::Entry& opening = entries[base];
    // A merge here takes what the other computer journaled already: count it once.
    // The computer that journaled each record as its own, or an empty name for more than one.
    QHash<QByteArray, QString> writerOf;
    for (const JournalBook::Entry& entry : entries) {
        if (entry.line.after.isEmpty() || entry.line.what == QStringLiteral("Zusammenführung"))
            continue;
        const auto known = writerOf.constFind(entry.line.after);
        if (known == writerOf.cend())
            writerOf.insert(entry.line.after, entry.line.computer);
        else if (*known != entry.line.computer)
            writerOf[entry.line.after].clear();
    }
    // A name cleared for several writers differs from the merging computer's too, so its merge
    // line is skipped. A record nobody else journaled has no writer, and its merge line counts.
    const auto byOther = [&writerOf](const JournalLine& line) {
        const auto writer = writerOf.constFind(line.after);
        return writer != writerOf.cend() && *writer != line.computer;
    };
    // Counts rather than a set, because equal records can occur more than once. If the log holds
    // A2 and B and a line changed A1 to A2, A2 falls to 0 and A1 rises to 1, leaving A1 and B: the
    // log before that change.
    QHash<QByteArray, int> balance;
    for (const QByteArray& record : records)
        ++balance[record];
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalBook::Entry& entry = entries[i];
        const JournalLine& line = entry.line;
        // The opening line already covers what came before it. The line number decides within its
        // own file, even when a clock set back gave an earlier line a later moment.
        const bool before =
            line.moment < opening.line.moment || (entry.file == opening.file && entry.lineNumber <= opening.lineNumber);
        if (before || line.isOpening())
            continue;
        if (line.what == QStringLiteral("Zusammenführung") && line.before.isEmpty() && byOther(line))
            continue;
        if (!line.before.isEmpty())
            ++balance[line.before];
        if (!line.after.isEmpty())
            --balance[line.after];
    }
    QList<QByteArray> missing;
    QList<QByteArray> extra;
    for (auto it = balance.cbegin(); it != balance.cend(); ++it) {
        // Above zero, the log has more of a record than the journals explain; below zero, a
        // journaled record is gone. At most one of the two loops runs.
        for (int count = it.value(); count > 0; --count)
            extra << it.key();
        for (int count = it.value(); count < 0; ++count)
            missing << it.key();
    }
    // The hash's order is arbitrary; sorting keeps the pairing below and the order of the findings
    // the same from run to run.
    std::sort(missing.begin(), missing.end());
    std::sort(extra.begin(), extra.end());
    QStringList findings;
    for (const QByteArray& record : std::as_const(missing)) {
        // A missing record and a surplus one of the same date are told as one change instead of a
        // removal and an addition.
        const auto partner = std::find_if(extra.begin(), extra.end(), [&record](const QByteArray& other) {
            return JournalBook::dateOf(other) == JournalBook::dateOf(record);
        });
        if (partner == extra.end()) {
            if (inMonth(record, first))
                findings << tr("außerhalb von Stempuhr entfernt: %1").arg(QString::fromLatin1(record));
            continue;
        }
        if (inMonth(record, first) || inMonth(*partner, first))
            findings << tr("außerhalb von Stempuhr geändert: %1 (war: %2)")
                            .arg(QString::fromLatin1(*partner), QString::fromLatin1(record));
        // Taken out even when the month filter kept it quiet, so that it serves one missing record
        // only and stays out of the comparison with the opening line, which covers the whole log.
        extra.erase(partner);
    }
    // What is left must be the log as the opening line found it.
    const QRegularExpression summary(QStringLiteral("^(\\d+) Einträge, SHA-256 [0-9a-f]+, Summe ([0-9a-f]+)"));
    const QRegularExpressionMatch match = summary.match(QString::fromLatin1(opening.line.after));
    // Count and sum suffice, whatever the order. The SHA-256 of the bytes cannot be compared,
    // since the former order of the records is not known here.
    if (match.hasMatch() && match.captured(1).toLongLong() == extra.size() &&
        match.captured(2).toLatin1() == ChangeJournal::recordSum(extra))
        return findings;
    // Records dated after the journal began cannot be older than it.
    const QDate began = opening.line.moment.date();
    QList<QByteArray> older;
    for (const QByteArray& record : std::as_const(extra)) {
        // A record of the opening day itself may have been there already, so only later dates are
        // told as added.
        if (JournalBook::dateOf(record) > began) {
            if (inMonth(record, first))
                findings << tr("außerhalb von Stempuhr hinzugefügt: %1").arg(QString::fromLatin1(record));
        } else {
            older << record;
        }
    }
    // Tried again without the additions: if the opening line counted 40 records and 42 were left,
    // two of them dated later, the remaining 40 can still match.
    if (match.hasMatch() && match.captured(1).toLongLong() == older.size() &&
        match.captured(2).toLatin1() == ChangeJournal::recordSum(older))
        return findings;
    // Told for any month asked, because a differing sum does not show which record changed.
    findings << tr("außerhalb von Stempuhr geändert: Einträge von vor dem Änderungsprotokoll (%1 Einträge, damals %2)")
                    .arg(older.size())
                    .arg(match.hasMatch() ? match.captured(1) : QStringLiteral("?"));
    return findings;
}

QString JournalCheck::monthValue(const QByteArray& log, const JournalBook& book, const QDate& first)
{
    QList<QByteArray> records;
    for (const QByteArray& record : RecordDiff::records(log)) {
        if (inMonth(record, first))
            records << record;
    }
    // By content, so that the table's sort order is no change.
    std::sort(records.begin(), records.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray& record : std::as_const(records))
        hash.addData(record + '\n');
    // The empty line parts the records from the journal lines, so that neither can pass for the
    // other in the hash.
    hash.addData("\n");
    for (const JournalBook::Entry& entry : book.entries()) {
        if (JournalBook::touchesMonth(entry.line, first))
            hash.addData(entry.line.encode());
    }
    // Keeps 16 of the 64 hex digits in four groups, such as 1a2b-3c4d-5e6f-7081. A month without
    // records or changes has a value too.
    const QByteArray hex = hash.result().toHex().left(16);
    return QString::fromLatin1(hex.left(4) + '-' + hex.mid(4, 4) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4));
}
