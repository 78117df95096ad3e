#include "AbsenceEntry.h"

#include "DayLog.h"
#include "FlexBalance.h"
#include "LogFile.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MessageBox.h"

#include <QSet>

namespace {
QString dateOf(const QStringList& record)
{
    return record.constFirst();
}
} // namespace

QList<QStringList> AbsenceEntry::alreadyRecorded(const QList<QStringList>& records, const QString& logFileName,
                                                 const QString& separator)
{
    LogRows rows;
    LogFile file;
    if (!file.load(logFileName, separator, rows))
        return {};
    QSet<qint64> days;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QDate date = FlexBalance::recordDate(rows.field(row, 0));
        if (date.isValid())
            days.insert(date.toJulianDay());
    }
    QList<QStringList> clashes;
    for (const QStringList& record : records) {
        if (days.contains(FlexBalance::recordDate(dateOf(record)).toJulianDay()))
            clashes.append(record);
    }
    return clashes;
}

QList<QStringList> AbsenceEntry::write(QWidget* parent, QList<QStringList> records, const QString& logFileName,
                                       const QString& separator)
{
    if (records.isEmpty()) {
        MessageBox::information(parent, tr("Abwesenheit eintragen"),
                                tr("Im gewählten Zeitraum liegt kein Arbeitstag; es wurde nichts eingetragen."));
        return {};
    }
    const QList<QStringList> clashes = alreadyRecorded(records, logFileName, separator);
    if (!clashes.isEmpty()) {
        QStringList dates;
        for (const QStringList& record : clashes)
            dates << dateOf(record);
        const int answer = MessageBox::information(
            parent, tr("Abwesenheit eintragen"),
            tr("Für diese Tage gibt es schon einen Eintrag:\n%1\nSoll die Abwesenheit trotzdem für sie eingetragen "
               "werden?")
                .arg(dates.join(QLatin1Char('\n'))),
            {tr("&Ja, trotzdem"), tr("&Nein, diese Tage auslassen"), tr("&Abbrechen")}, 1, 2);
        if (answer == 2)
            return {};
        if (answer == 1) {
            for (const QStringList& record : clashes)
                records.removeOne(record);
        }
    }
    QList<QStringList> written;
    for (const QStringList& record : records) {
        const QString line = LogRecord::join(record, separator) + QLatin1Char('\n');
        if (!DayLog::append(logFileName, line)) {
            QStringList missing;
            for (qsizetype i = written.size(); i < records.size(); ++i)
                missing << LogRecord::join(records.at(i), separator);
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
