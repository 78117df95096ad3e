/*
 * Gathers the log's records by day, from the last 64 KiB of the file. readDays does the reading:
 * it assigns each record to one of a run of consecutive days, and add enters it in that day's work
 * and minutes. A single day, a week's summary and the earlier part of a running clock's day are
 * all taken from its result. A log that cannot be read gives empty days, not an error.
 */
#include "RecordedDay.h"

#include "AbsenceKind.h"
#include "FlexSettings.h"
#include "LogRecord.h"
#include "RegularFile.h"
#include "RunningDay.h"
#include "WorkClock.h"

#include <QList>

namespace {
// Far more than the records of one week.
constexpr qint64 tailBytes = 64 * 1024;
} // namespace

void RecordedDay::add(const DayRule::Entry& entry, QStringView job, const QTimeZone& zone)
{
    work.addEntry(entry, job, zone);
    recordedMinutes += entry.overtimeMinutes;
}

QString RecordedDay::absenceShare(const QString& job, double targetMinutes) const
{
    // The credit goes to a copy, so the day stays as recorded. Whether it was empty is asked of
    // work, as the copy already holds the credit.
    WorkDay after = work;
    after.addCredit(AbsenceKind::creditOf(job));
    const double share = WorkDay::share(after.overtimeMinutes(targetMinutes), work.isEmpty(), recordedMinutes);
    // An absence that changes nothing is written as it always was.
    return share == 0 ? QStringLiteral("+0:00") : WorkClock::formatMinutes(share);
}

RecordedDay RecordedDay::read(const QString& logFileName, const QString& separator, const DayRule& rule,
                              const QDate& day, const QTimeZone& zone, bool legalBreaks)
{
    return readDays(logFileName, separator, rule, day, 1, zone, legalBreaks).constFirst();
}

QList<RecordedDay> RecordedDay::readDays(const QString& logFileName, const QString& separator, const DayRule& rule,
                                         const QDate& firstDay, int dayCount, const QTimeZone& zone, bool legalBreaks)
{
    // Each day asked for has its entry from the start, so read can take the first one even when
    // the log could not be read.
    QList<RecordedDay> recorded(dayCount, RecordedDay{WorkDay(legalBreaks), 0});
    QByteArray tail;
    if (RegularFile::readTail(logFileName, tailBytes, tail) != RegularFile::Status::Read)
        return recorded;
    const QList<QByteArray> lines = tail.split('\n');
    // The first line of a cut tail may be a record's end only.
    for (qsizetype i = tail.size() == tailBytes ? 1 : 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QStringList fields =
            LogRecord::split(QString::fromLatin1(line.endsWith('\r') ? line.chopped(1) : line), separator);
        // value() gives an empty text for a field the line lacks, so short lines need no check
        // before this.
        const DayRule::Entry entry = rule.entry(fields.value(0), fields.value(1), fields.value(2), fields.value(3));
        // Counted from firstDay: with a Monday and seven days, Wednesday is 2 and the next Monday
        // 7, which is skipped. An invalid day becomes -1 and is skipped too.
        const qint64 index = entry.day.isValid() ? firstDay.daysTo(entry.day) : -1;
        if (index < 0 || index >= dayCount)
            continue;
        recorded[index].add(entry, fields.value(4), zone);
    }
    return recorded;
}

WeekSummary RecordedDay::week(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                              const QString& dayHours, const QDate& today, const QTimeZone& zone)
{
    WeekSummary week(today, settings.targets(), dayHours);
    const QList<RecordedDay> days =
        readDays(logFileName, separator, settings.dayRule(), week.monday(), 7, zone, settings.legalBreaks);
    for (int i = 0; i < days.size(); ++i)
        week.setDay(week.monday().addDays(i), days.at(i).work);
    return week;
}

void RecordedDay::continueOn(WorkClock& day, const QString& logFileName, const QString& separator,
                             const FlexSettings& settings, const QDateTime& now)
{
    // On the wall clock of now, like the running stint: an arrival restored from the state file
    // holds only its offset, which knows nothing of a summer-time change in the night's records.
    const QDateTime arrival = day.arrivalMoment().isValid() ? RunningDay::inZoneOf(day.arrivalMoment(), now) : now;
    const DayRule rule = settings.dayRule();
    // The rule gets the time as well as the date, as an arrival after midnight may still belong to
    // the day before.
    const RecordedDay recorded = read(logFileName, separator, rule, rule.dayOfArrival(arrival.date(), arrival.time()),
                                      now.timeZone(), settings.legalBreaks);
    day.setEarlier(recorded.work, recorded.recordedMinutes);
}
