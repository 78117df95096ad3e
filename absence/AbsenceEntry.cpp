/*
 * Finds out which days of a range already have records in the log, and appends the records of an
 * absence to that log. The result of recordedDays() goes into write(), which uses its keys to find
 * clashes. All questions come before the first record is written, so cancelling one leaves the log
 * as it was. After that the records go out in order until one fails, and the caller gets back just
 * those that were written.
 */
#include "AbsenceEntry.h"

#include "DayRule.h"
#include "FlexSettings.h"
#include "LogFile.h"
#include "LogRows.h"
#include "MessageBox.h"
#include "ReasonPrompt.h"

#include <QSet>

#include <algorithm>

QHash<qint64, RecordedDay> AbsenceEntry::recordedDays(const QString& logFileName, const QString& separator,
                                                      const FlexSettings& settings, const QDate& from, const QDate& to,
                                                      const QTimeZone& zone)
{
    LogRows rows;
    LogFile file;
    if (!file.load(logFileName, separator, rows))
        return {};
    // The settings' day rule decides which day a row counts for, so the range is checked against
    // that day and not against a date read from the row itself.
    const DayRule rule = settings.dayRule();
    QHash<qint64, RecordedDay> days;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // The day a record belongs to: a night shift dated by its Geht holds the day before.
        const DayRule::Entry entry = rule.entry(rows, row);
        if (!entry.day.isValid() || entry.day < from || entry.day > to)
            continue;
        // Several rows can belong to one day: the first creates its RecordedDay, and each further
        // one is added to the same object.
        auto day = days.find(entry.day.toJulianDay());
        if (day == days.end())
            day = days.insert(entry.day.toJulianDay(), RecordedDay{WorkDay(settings.legalBreaks), 0});
        day->add(entry, rows.field(row, 4), zone);
    }
    return days;
}

QList<DayRecord> AbsenceEntry::write(QWidget* parent, QList<DayRecord> records, const QString& logFileName,
                                     const QString& separator, const QHash<qint64, RecordedDay>& recorded,
                                     const QDateTime& now)
{
    if (records.isEmpty()) {
        MessageBox::information(parent, tr("Abwesenheit eintragen"),
                                tr("Im gewählten Zeitraum liegt kein Arbeitstag; es wurde nichts eingetragen."));
        return {};
    }
    const auto isRecorded = [&recorded](const DayRecord& record) {
        return recorded.contains(record.date.toJulianDay());
    };
    QStringList clashes;
    for (const DayRecord& record : std::as_const(records)) {
        if (isRecorded(record))
            clashes << record.dateText();
    }
    if (!clashes.isEmpty()) {
        const int answer = MessageBox::information(
            parent, tr("Abwesenheit eintragen"),
            tr("Für diese Tage gibt es schon einen Eintrag:\n%1\nSoll die Abwesenheit trotzdem für sie eingetragen "
               "werden?")
                .arg(clashes.join(QLatin1Char('\n'))),
            {tr("&Ja, trotzdem"), tr("&Nein, diese Tage auslassen"), tr("&Abbrechen")}, 1, 2);
        // Answer 0 keeps all records, 1 drops the clashing days, 2 gives up before anything is
        // written. The list was passed by value, so removing from it does not touch the caller's.
        if (answer == 2)
            return {};
        if (answer == 1)
            records.removeIf(isRecorded);
    }
    LogChange change{QStringLiteral("Abwesenheit"), {}, now};
    // Late means at least two days back: on the 10th, a record for the 8th gives 2 and asks for a
    // reason, one for the 9th gives 1 and does not. Future days give negative numbers.
    const bool late = std::any_of(records.cbegin(), records.cend(),
                                  [&now](const DayRecord& record) { return record.date.daysTo(now.date()) > 1; });
    if (late) {
        const std::optional<QString> reason = ReasonPrompt::ask(
            parent, tr("Die Abwesenheit wird für zurückliegende Tage eingetragen.\nGrund (freiwillig):"));
        // No value means the prompt was cancelled and ends the whole entry; an empty text is a
        // valid answer, since the reason is voluntary.
        if (!reason)
            return {};
        change.reason = *reason;
    }
    QList<DayRecord> written;
    for (const DayRecord& record : std::as_const(records)) {
        if (!record.appendTo(logFileName, separator, change)) {
            QStringList missing;
            // Everything from the failed record on is listed, as the loop stops there. With five
            // records and two written, the list starts at index 2 and names three.
            for (qsizetype i = written.size(); i < records.size(); ++i)
                missing << records.at(i).line(separator).chopped(1);
            MessageBox::information(parent, tr("Protokolldatei nicht beschreibbar!"),
                                    tr("Die Abwesenheit konnte nicht vollständig in die Protokolldatei\n%1\n"
                                       "geschrieben werden. Es fehlen:\n%2")
                                        .arg(logFileName, missing.join(QLatin1Char('\n'))));
            break;
        }
        written.append(record);
    }
    return written;
}
