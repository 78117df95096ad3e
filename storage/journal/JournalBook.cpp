#include "JournalBook.h"

#include "ChangeJournal.h"
#include "DayRule.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// Far more than any journal; a larger file is not read into memory.
constexpr qint64 maxJournalSize = qint64(1) << 30;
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
    done.clear();
    unfinishedEntries.clear();
    found.clear();
    failed.clear();
    for (const QString& path : filesOf(logFileName)) {
        QByteArray bytes;
        if (RegularFile::read(path, maxJournalSize, bytes) != RegularFile::Status::Read) {
            failed << tr("Änderungsprotokoll nicht lesbar: %1").arg(path);
            continue;
        }
        readFile(path, bytes, log);
    }
    const auto byMoment = [](const Entry& a, const Entry& b) { return a.line.moment < b.line.moment; };
    std::stable_sort(done.begin(), done.end(), byMoment);
    std::stable_sort(unfinishedEntries.begin(), unfinishedEntries.end(), byMoment);
    return failed.isEmpty();
}

void JournalBook::readFile(const QString& path, const QByteArray& bytes, const QByteArray& log)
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
        if (text.size() > JournalLine::maxLength || !JournalLine::parse(text, line)) {
            found << tr("%1, Zeile %2: unlesbar").arg(name).arg(number);
            chained = false;
            previousText = text;
            continue;
        }
        if (line.isOpening() && line.previousHash == JournalLine::noHash()) {
            if (number > 1 || line.reason != ChangeJournal::firstOpening())
                found << tr("%1, Zeile %2: Änderungsprotokoll neu begonnen: %3").arg(name).arg(number).arg(line.reason);
        } else if (!chained || line.previousHash != JournalLine::hashOf(previousText)) {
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
