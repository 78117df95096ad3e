#include "JournalBook.h"

#include "ChangeJournal.h"
#include "DayRule.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
// Far more than any journal; a larger file is not read into memory.
constexpr qint64 maxJournalSize = qint64(1) << 30;
// The fields of a line as written: mark, hash, moment, computer, what, before, after, reason, size.
constexpr int beforeField = 5;
constexpr int afterField = 6;

// A field of a line as it stands, escapes and all; empty when the line has fewer fields.
QByteArrayView rawField(QByteArrayView text, int field)
{
    qsizetype start = 0;
    for (int skipped = 0; skipped < field; ++skipped) {
        const qsizetype tab = text.indexOf('\t', start);
        if (tab < 0)
            return {};
        start = tab + 1;
    }
    const qsizetype end = text.indexOf('\t', start);
    return text.sliced(start, (end < 0 ? text.size() : end) - start);
}

// Whether a line's change concerns a record the period's days can hold. A record without a
// readable date (an opening's summary, an undated record) counts, and so does a line of another
// number of fields, which the reading then tells unreadable as a whole reading does.
bool touches(const QByteArray& text, const QDate& first, const QDate& last)
{
    if (text.count('\t') != 8)
        return true;
    const auto mayBelong = [&](QByteArrayView record) {
        return !record.isEmpty() && DayRule::mayBelongTo(DayRule::recordDate(record), first, last);
    };
    return mayBelong(rawField(text, beforeField)) || mayBelong(rawField(text, afterField));
}

bool isSettled(const QByteArray& text)
{
    return text.startsWith(char(JournalLine::Mark::Done)) || text.startsWith(char(JournalLine::Mark::NotDone));
}
} // namespace

QStringList JournalBook::filesOf(const QString& logFileName)
{
    const QFileInfo log(logFileName);
    QStringList files;
    const QString prefix = ChangeJournal::namePrefix(logFileName);
    for (const QString& name :
         QDir(log.path())
             .entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (ChangeJournal::safeName(name.mid(prefix.size())) == name.mid(prefix.size()))
            files << log.path() + QLatin1Char('/') + name;
    }
    return files;
}

QDate JournalBook::dateOf(const QByteArray& record)
{
    // The date field comes first, whatever the separator; the log's own rule reads its start.
    return DayRule::recordDate(QByteArrayView(record));
}

bool JournalBook::touchesMonth(const JournalLine& line, const QDate& first)
{
    const auto inMonth = [&first](const QByteArray& record) {
        const QDate date = dateOf(record);
        return date.year() == first.year() && date.month() == first.month();
    };
    return !line.isOpening() && (inMonth(line.before) || inMonth(line.after));
}

QString JournalBook::describe(const JournalLine& line)
{
    const QString when = line.moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    QString change;
    if (line.isOpening())
        change = tr("Änderungsprotokoll begonnen (%1): %2").arg(line.reason, QString::fromLatin1(line.after));
    else if (line.before.isEmpty())
        change = tr("hinzugefügt: %1").arg(QString::fromLatin1(line.after));
    else if (line.after.isEmpty())
        change = tr("entfernt: %1").arg(QString::fromLatin1(line.before));
    else
        change = tr("geändert: %1 → %2").arg(QString::fromLatin1(line.before), QString::fromLatin1(line.after));
    QString text = QStringLiteral("%1 %2 %3 %4").arg(when, line.computer, line.what, change);
    if (!line.isOpening() && !line.reason.isEmpty())
        text += tr(" (Grund: %1)").arg(line.reason);
    return text;
}

bool JournalBook::read(const QString& logFileName, const QByteArray& log)
{
    return readFiles(logFileName, log, nullptr);
}

bool JournalBook::readPeriod(const QString& logFileName, const QByteArray& log, const QDate& first, const QDate& last)
{
    const Period period{first, last};
    return readFiles(logFileName, log, &period);
}

bool JournalBook::readFiles(const QString& logFileName, const QByteArray& log, const Period* period)
{
    done.clear();
    unfinishedEntries.clear();
    found.clear();
    failed.clear();
    changesPassedOver = false;
    QList<PassedOver> passedOver;
    for (const QString& path : filesOf(logFileName)) {
        QByteArray bytes;
        if (RegularFile::read(path, maxJournalSize, bytes) != RegularFile::Status::Read) {
            failed << tr("Änderungsprotokoll nicht lesbar: %1").arg(path);
            continue;
        }
        readFile(path, bytes, log, period, passedOver);
    }
    if (period && !passedOver.isEmpty()) {
        addSources(passedOver, *period);
        // In the files' order, as a whole reading has them before they are put in time order.
        const auto inFiles = [](const Entry& a, const Entry& b) {
            return std::tie(a.file, a.lineNumber) < std::tie(b.file, b.lineNumber);
        };
        std::sort(done.begin(), done.end(), inFiles);
    }
    const auto byMoment = [](const Entry& a, const Entry& b) { return a.line.moment < b.line.moment; };
    std::stable_sort(done.begin(), done.end(), byMoment);
    std::stable_sort(unfinishedEntries.begin(), unfinishedEntries.end(), byMoment);
    return failed.isEmpty();
}

void JournalBook::readFile(const QString& path, const QByteArray& bytes, const QByteArray& log, const Period* period,
                           QList<PassedOver>& passedOver)
{
    const QString name = QFileInfo(path).fileName();
    const QList<QByteArray> texts = bytes.split('\n');
    QByteArray previousText;
    bool chained = false;
    QList<Entry> pending;
    const auto settlePending = [&](bool atEnd) {
        if (pending.isEmpty())
            return;
        QList<JournalLine> group;
        for (const Entry& entry : std::as_const(pending))
            group << entry.line;
        if (atEnd && ChangeJournal::landed(group, log))
            done << pending;
        else
            unfinishedEntries << pending;
        pending.clear();
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QByteArray& text = texts[i];
        const int number = int(i) + 1;
        if (i == texts.size() - 1 && text.isEmpty())
            break;
        JournalLine line;
        if (i == texts.size() - 1) {
            found << tr("%1, Zeile %2: abgeschnitten").arg(name).arg(number);
            break;
        }
        // A pending line is always read: its group decides together whether it landed.
        if (period && isSettled(text) && !touches(text, period->first, period->last)) {
            settlePending(false);
            passedOver.append({text, path, number});
            // Whether the journal holds a change at all, as a whole reading would find: one line read suffices.
            JournalLine probe;
            changesPassedOver =
                changesPassedOver || (text.startsWith(char(JournalLine::Mark::Done)) &&
                                      text.size() <= JournalLine::maxLength && JournalLine::parse(text, probe));
            continue;
        }
        if (text.size() > JournalLine::maxLength || !JournalLine::parse(text, line)) {
            found << tr("%1, Zeile %2: unlesbar").arg(name).arg(number);
            chained = false;
            previousText = text;
            continue;
        }
        // A period's reading checks no chain: the lines between are not all read.
        if (!period && line.isOpening() && line.previousHash == JournalLine::noHash()) {
            if (number > 1 || line.reason != ChangeJournal::firstOpening())
                found << tr("%1, Zeile %2: Änderungsprotokoll neu begonnen: %3").arg(name).arg(number).arg(line.reason);
        } else if (!period && (!chained || line.previousHash != JournalLine::hashOf(previousText))) {
            found << tr("%1, Zeile %2: Kette unterbrochen (Zeile davor geändert oder entfernt)").arg(name).arg(number);
        }
        chained = true;
        previousText = text;
        const Entry entry{line, path, number};
        if (line.mark != JournalLine::Mark::Pending)
            settlePending(false);
        switch (line.mark) {
        case JournalLine::Mark::Done:
            done << entry;
            break;
        case JournalLine::Mark::Pending:
            pending << entry;
            break;
        case JournalLine::Mark::NotDone:
            unfinishedEntries << entry;
            break;
        }
    }
    settlePending(true);
}

void JournalBook::addSources(const QList<PassedOver>& passedOver, const Period& period)
{
    const auto outside = [&period](const QByteArray& record) {
        return !record.isEmpty() && !DayRule::mayBelongTo(dateOf(record), period.first, period.last);
    };
    QSet<QByteArray> wanted;
    for (const Entry& entry : std::as_const(done)) {
        if (!entry.line.isOpening() && outside(entry.line.before))
            wanted.insert(entry.line.before);
    }
    QSet<QByteArray> asked;
    std::vector<bool> taken(size_t(passedOver.size()), false);
    while (!wanted.isEmpty()) {
        asked.unite(wanted);
        QSet<QByteArray> next;
        for (qsizetype i = 0; i < passedOver.size(); ++i) {
            const PassedOver& candidate = passedOver.at(i);
            if (taken[size_t(i)] || candidate.text.size() > JournalLine::maxLength)
                continue;
            // Looked up as it stands, without an allocation; a record with an escape is read whole.
            const QByteArrayView rawAfter = rawField(candidate.text, afterField);
            if (!rawAfter.contains('\\') && !wanted.contains(QByteArray::fromRawData(rawAfter.data(), rawAfter.size())))
                continue;
            JournalLine line;
            if (!JournalLine::parse(candidate.text, line) || !wanted.contains(line.after))
                continue;
            taken[size_t(i)] = true;
            const Entry entry{line, candidate.file, candidate.lineNumber};
            (line.mark == JournalLine::Mark::Done ? done : unfinishedEntries) << entry;
            if (outside(line.before) && !asked.contains(line.before))
                next.insert(line.before);
        }
        wanted = next;
    }
}
