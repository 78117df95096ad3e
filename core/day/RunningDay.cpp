/*
 * Decides from the stored arrival, the log's last record and the present moment how a start treats
 * a day left running, and bounds the go time offered for it. Dates are compared on the wall clock
 * of the reference moment, while lengths are measured between absolute moments.
 */
#include "RunningDay.h"

#include <QTimeZone>

RunningDay::RunningDay(const QDateTime& arrival, const QDateTime& lastSeen)
    : arrivalMoment(arrival)
    , lastSeenMoment(lastSeen)
{
}

RunningDay::AtStart RunningDay::atStart(const QString& comeTime, const QDateTime& now, int limitMinutes,
                                        const QDate& lastRecordDate, const QString& lastRecordComeTime) const
{
    if (!isDayOf(comeTime)) {
        // Without its state the log is the truth: today's record of this come time closed the day.
        const bool recorded = lastRecordDate == now.date() && lastRecordComeTime == comeTime;
        return recorded ? AtStart::CloseRecorded : AtStart::ResumeOnWallClock;
    }
    // Checked before the two questions below: a day already in the log must not be put to the user
    // again.
    if (isRecordedBy(lastRecordDate, lastRecordComeTime, now))
        return AtStart::CloseRecorded;
    if (arrivalMoment > now)
        return AtStart::AskWhenCame;
    if (isForgottenAt(now, limitMinutes))
        return AtStart::AskWhenLeft;
    return AtStart::Resume;
}

QString RunningDay::arrivalText() const
{
    return arrivalMoment.time().toString(QStringLiteral("HH:mm:ss"));
}

bool RunningDay::isForgottenAt(const QDateTime& now, int limitMinutes) const
{
    if (!isValid() || inZoneOf(arrivalMoment, now).date() >= now.date())
        return false;
    // Whole minutes are compared: with a limit of 600, a day of 10:00:59 is not yet forgotten, one
    // of 10:01:00 is.
    return arrivalMoment.secsTo(now) / 60 > limitMinutes;
}

bool RunningDay::isRecordedBy(const QDate& recordDate, const QString& recordComeTime, const QDateTime& now) const
{
    if (!isValid() || recordComeTime != arrivalText())
        return false;
    // A record carries the date its stint ended, so a night begun yesterday may be dated today.
    return recordDate >= inZoneOf(arrivalMoment, now).date() && recordDate <= now.date();
}

QDateTime RunningDay::latestGo(int limitMinutes) const
{
    // Widened before the multiplication so that a large limit cannot overflow int; a negative
    // limit gives the arrival itself.
    return arrivalMoment.addSecs(qint64(qMax(0, limitMinutes)) * 60);
}

QDateTime RunningDay::boundedGo(const QDateTime& moment, int limitMinutes) const
{
    if (!moment.isValid() || moment < arrivalMoment)
        return arrivalMoment;
    const QDateTime latest = latestGo(limitMinutes);
    return moment > latest ? latest : moment;
}

bool RunningDay::isSleepGap(qint64 suspendedMsecs)
{
    return suspendedMsecs / 1000 > sleepGapSeconds;
}

QDateTime RunningDay::inZoneOf(const QDateTime& moment, const QDateTime& reference)
{
    // A zone or a fixed offset has to be passed on with its own data; for local time and UTC the
    // spec alone is enough.
    switch (reference.timeSpec()) {
    case Qt::TimeZone:
        return moment.toTimeZone(reference.timeZone());
    case Qt::OffsetFromUTC:
        return moment.toOffsetFromUtc(reference.offsetFromUtc());
    default:
        return moment.toTimeSpec(reference.timeSpec());
    }
}

QDateTime RunningDay::atWallClock(const QDate& date, const QTime& time, const QDateTime& reference)
{
    switch (reference.timeSpec()) {
    case Qt::TimeZone:
        return QDateTime(date, time, reference.timeZone());
    case Qt::OffsetFromUTC:
        return QDateTime(date, time, Qt::OffsetFromUTC, reference.offsetFromUtc());
    default:
        return QDateTime(date, time, reference.timeSpec());
    }
}
