#include "RecordedDay.h"

#include "FlexSettings.h"
#include "LogRecord.h"
#include "RegularFile.h"
#include "WorkClock.h"

#include <QList>

namespace {
// Far more than the records of one day.
constexpr qint64 tailBytes = 64 * 1024;
} // namespace

RecordedDay RecordedDay::read(const QString& logFileName, const QString& separator, const DayRule& rule,
                              const QDate& day, const QTimeZone& zone, bool legalBreaks)
{
    RecordedDay recorded{WorkDay(legalBreaks), 0};
    QByteArray tail;
    if (RegularFile::readTail(logFileName, tailBytes, tail) != RegularFile::Status::Read)
        return recorded;
    const QList<QByteArray> lines = tail.split('\n');
    // The first line of a cut tail may be a record's end only.
    for (qsizetype i = tail.size() == tailBytes ? 1 : 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QStringList fields =
            LogRecord::split(QString::fromLatin1(line.endsWith('\r') ? line.chopped(1) : line), separator);
        const DayRule::Entry entry = rule.entry(fields.value(0), fields.value(1), fields.value(2), fields.value(3));
        if (entry.day != day)
            continue;
        recorded.work.addEntry(entry, fields.value(4), zone);
        recorded.recordedMinutes += entry.overtimeMinutes;
    }
    return recorded;
}

void RecordedDay::continueOn(WorkClock& day, const QString& logFileName, const QString& separator,
                             const FlexSettings& settings, const QDateTime& now)
{
    const QDateTime arrival = day.arrivalMoment().isValid() ? day.arrivalMoment() : now;
    const DayRule rule = settings.dayRule();
    const RecordedDay recorded = read(logFileName, separator, rule, rule.dayOfArrival(arrival.date(), arrival.time()),
                                      arrival.timeZone(), settings.legalBreaks);
    day.setEarlier(recorded.work, recorded.recordedMinutes);
}
