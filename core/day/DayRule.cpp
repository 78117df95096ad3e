#include "DayRule.h"

#include "LegalBreaks.h"
#include "LogRows.h"
#include "TimeStrings.h"

#include <QTimeZone>

#include <algorithm>

namespace {
constexpr int secondsPerDay = 24 * 3600;
constexpr qint64 minutesPerDay = 24 * 60;
constexpr qint64 summerTimeLeeway = 60;
// A later record's share may pass its night's wall-clock length: by the autumn night's extra hour,
// the legal break its break gives back to the day's earlier stints, and the minute the cut moves.
constexpr qint64 laterShareLeeway = summerTimeLeeway + LegalBreaks::longestRequired / 60 + 1;

int code(QChar c)
{
    return c.unicode();
}

int code(char c)
{
    return uchar(c);
}

// Digits only, no sign and no spaces; for the log's Latin-1 bytes as for text.
template <typename View> int digits(View text)
{
    int value = 0;
    for (const auto c : text) {
        if (code(c) < '0' || code(c) > '9')
            return -1;
        value = value * 10 + (code(c) - '0');
    }
    return text.isEmpty() ? -1 : value;
}

template <typename View> int timeSeconds(View time)
{
    time = time.trimmed();
    if (time.size() != 5 && time.size() != 8)
        return -1;
    if (code(time.at(2)) != ':' || (time.size() == 8 && code(time.at(5)) != ':'))
        return -1;
    const int h = digits(time.sliced(0, 2));
    const int m = digits(time.sliced(3, 2));
    const int s = time.size() == 8 ? digits(time.sliced(6, 2)) : 0;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

// The quick "dd.MM.yyyy"; invalid for anything else.
template <typename View> QDate plainDate(View text)
{
    if (text.size() != 10 || code(text.at(2)) != '.' || code(text.at(5)) != '.')
        return {};
    const int day = digits(text.sliced(0, 2));
    const int month = digits(text.sliced(3, 2));
    const int year = digits(text.sliced(6, 4));
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day);
}

QTime timeOfDay(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

// A system zone that Qt cannot name (TZ given as a file) is still the local time the clock runs on.
QDateTime moment(const QDate& date, int seconds, const QTimeZone& zone)
{
    return zone.isValid() ? QDateTime(date, timeOfDay(seconds), zone) : QDateTime(date, timeOfDay(seconds));
}
} // namespace

DayRule::DayRule(const QTime& dayChange)
    : change(dayChange.isValid() ? dayChange : QTime(0, 0))
    , changeSeconds(change.msecsSinceStartOfDay() / 1000)
{
}

DayRule::Entry DayRule::entry(QStringView date, QStringView come, QStringView go, QStringView overtime) const
{
    return entry(recordDate(date), secondsOfDay(come), secondsOfDay(go), timeTextMinutes(overtime));
}

DayRule::Entry DayRule::entry(const LogRows& rows, int row) const
{
    return entry(rows, row, recordDate(rows, row));
}

DayRule::Entry DayRule::entry(const LogRows& rows, int row, const QDate& date) const
{
    LogRows::FieldBuffer buffer;
    return entry(date, timeSeconds(rows.latin1Field(row, 1)), timeSeconds(rows.latin1Field(row, 2)),
                 timeTextMinutes(rows.fieldView(row, LogRows::overtimeColumn, buffer)));
}

QDate DayRule::recordDate(const LogRows& rows, int row)
{
    // The log's own bytes, without widening them to text: this runs for every record of many years.
    return recordDate(rows.latin1Field(row, 0));
}

QDate DayRule::recordDate(QByteArrayView dateField)
{
    const QByteArrayView dateBytes = dateField.trimmed();
    const QDate date = plainDate(dateBytes.first(std::min<qsizetype>(10, dateBytes.size())));
    if (date.isValid())
        return date;
    return recordDate(QString::fromLatin1(dateBytes.first(std::min<qsizetype>(32, dateBytes.size()))));
}

bool DayRule::mayBelongTo(const QDate& date, const QDate& first, const QDate& last)
{
    if (!date.isValid())
        return true;
    return (!first.isValid() || date >= first) && (!last.isValid() || date.addDays(-latestShift) <= last);
}

DayRule::Entry DayRule::entry(const QDate& date, int comeSeconds, int goSeconds, qint64 overtimeMinutes) const
{
    Entry e;
    e.date = date;
    e.comeSeconds = comeSeconds;
    e.goSeconds = goSeconds;
    e.overtimeMinutes = overtimeMinutes;
    if (!date.isValid())
        return e;
    if (comeSeconds < 0 || goSeconds < 0) {
        e.day = date;
        return e;
    }
    e.night = isNight(comeSeconds, goSeconds, overtimeMinutes);
    const QDate began = e.night ? date.addDays(-1) : date;
    e.day = comeSeconds < changeSeconds ? began.addDays(-1) : began;
    return e;
}

QDate DayRule::dayOfArrival(const QDate& date, const QTime& time) const
{
    return time < change ? date.addDays(-1) : date;
}

bool DayRule::isNight(int comeSeconds, int goSeconds, qint64 overtimeMinutes)
{
    if (comeSeconds < 0 || goSeconds < 0 || goSeconds >= comeSeconds)
        return false;
    const qint64 acrossMidnight = (goSeconds - comeSeconds + secondsPerDay) / 60;
    const qint64 impliedTarget = acrossMidnight - overtimeMinutes;
    return impliedTarget >= -laterShareLeeway && impliedTarget <= minutesPerDay + summerTimeLeeway;
}

int DayRule::secondsOfDay(QStringView time)
{
    return timeSeconds(time);
}

QDate DayRule::recordDate(QStringView dateField)
{
    const QStringView text = dateField.trimmed().left(10);
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return {};
    // The quick digits first; anything else as the number parser reads it, as the account always did.
    const QDate plain = plainDate(text);
    if (plain.isValid())
        return plain;
    bool dayOk = false;
    bool monthOk = false;
    bool yearOk = false;
    const int day = text.mid(0, 2).toInt(&dayOk);
    const int month = text.mid(3, 2).toInt(&monthOk);
    const int year = text.mid(6, 4).toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return {};
    return QDate(year, month, day);
}

QDateTime DayRule::Entry::come(const QTimeZone& zone) const
{
    return moment(night ? date.addDays(-1) : date, comeSeconds, zone);
}

QDateTime DayRule::Entry::go(const QTimeZone& zone) const
{
    return moment(date, goSeconds, zone);
}

qint64 DayRule::Entry::presentSeconds(const QTimeZone& zone) const
{
    if (!isStint())
        return 0;
    const qint64 wall = goSeconds - comeSeconds + (night ? secondsPerDay : 0);
    // Most days have no summer-time change; only a zone with one between the two needs the moments.
    if (zone.isValid() && (!zone.hasTransitions() || zone.offsetFromUtc(come(zone)) == zone.offsetFromUtc(go(zone))))
        return wall;
    return come(zone).secsTo(go(zone));
}
