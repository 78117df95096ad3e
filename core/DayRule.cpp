/*
 * Decides from a record's date, times and overtime which day its work counts for and whether it
 * ran past midnight. The text and row forms of entry() parse the fields for the numeric one, which
 * asks isNight() first and applies the day change afterwards. The resulting Entry then gives its
 * moments and its time present in a zone. Unreadable times travel as -1, an unreadable date as an
 * invalid QDate.
 */
#include "DayRule.h"

#include "LogRows.h"
#include "TimeStrings.h"

#include <QTimeZone>

namespace {
constexpr int secondsPerDay = 24 * 3600;
constexpr qint64 minutesPerDay = 24 * 60;
constexpr qint64 summerTimeLeeway = 60;

// Digits only, no sign and no spaces.
int digits(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return text.isEmpty() ? -1 : value;
}

QTime timeOfDay(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}
} // namespace

// An invalid day change means midnight; then no time lies before it and no arrival moves to the
// day before.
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
    LogRows::FieldBuffer date;
    LogRows::FieldBuffer come;
    LogRows::FieldBuffer go;
    LogRows::FieldBuffer overtime;
    return entry(rows.fieldView(row, 0, date), rows.fieldView(row, 1, come), rows.fieldView(row, 2, go),
                 rows.fieldView(row, LogRows::overtimeColumn, overtime));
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
    // Without both times neither night nor day change can be told, so the record stays on its
    // written date.
    if (comeSeconds < 0 || goSeconds < 0) {
        e.day = date;
        return e;
    }
    e.night = isNight(comeSeconds, goSeconds, overtimeMinutes);
    // A night record carries the date of its end. Dated 10 March, 22:00 to 06:00 began on the 9th
    // and counts there. With a day change at 04:00, 01:00 to 06:00 of the same date is no night
    // but also counts for the 9th.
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
    // A go before the come may be a night or a wrong entry; the overtime tells which. 22:00 to
    // 06:00 is 480 minutes, and with overtime 0 implies a target of 480: a night. 17:00 to 09:00
    // is 960, and with overtime -960 implies 1920, more than a day holds: no night.
    const qint64 acrossMidnight = (goSeconds - comeSeconds + secondsPerDay) / 60;
    const qint64 impliedTarget = acrossMidnight - overtimeMinutes;
    return impliedTarget >= -summerTimeLeeway && impliedTarget <= minutesPerDay + summerTimeLeeway;
}

int DayRule::secondsOfDay(QStringView time)
{
    time = time.trimmed();
    // Only "HH:mm" and "HH:mm:ss" have these sizes, which also keeps the at() calls below within
    // the text.
    if (time.size() != 5 && time.size() != 8)
        return -1;
    if (time.at(2) != u':' || (time.size() == 8 && time.at(5) != u':'))
        return -1;
    const int h = digits(time.mid(0, 2));
    const int m = digits(time.mid(3, 2));
    const int s = time.size() == 8 ? digits(time.mid(6, 2)) : 0;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}

QDate DayRule::recordDate(QStringView dateField)
{
    const QStringView text = dateField.trimmed().left(10);
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return {};
    // The quick digits first; anything else as the number parser reads it, as the account always did.
    int day = digits(text.mid(0, 2));
    int month = digits(text.mid(3, 2));
    int year = digits(text.mid(6, 4));
    if (day < 0 || month < 0 || year < 0) {
        bool dayOk = false;
        bool monthOk = false;
        bool yearOk = false;
        day = text.mid(0, 2).toInt(&dayOk);
        month = text.mid(3, 2).toInt(&monthOk);
        year = text.mid(6, 4).toInt(&yearOk);
        if (!dayOk || !monthOk || !yearOk)
            return {};
    }
    return QDate(year, month, day);
}

QDateTime DayRule::Entry::come(const QTimeZone& zone) const
{
    return QDateTime(night ? date.addDays(-1) : date, timeOfDay(comeSeconds), zone);
}

QDateTime DayRule::Entry::go(const QTimeZone& zone) const
{
    return QDateTime(date, timeOfDay(goSeconds), zone);
}

qint64 DayRule::Entry::presentSeconds(const QTimeZone& zone) const
{
    if (!isStint())
        return 0;
    // For 22:00 to 06:00 this is 21600 - 79200 + 86400 = 28800 seconds, eight hours.
    const qint64 wall = goSeconds - comeSeconds + (night ? secondsPerDay : 0);
    // Most days have no summer-time change; only a zone with one between the two needs the moments.
    if (!zone.hasTransitions() || zone.offsetFromUtc(come(zone)) == zone.offsetFromUtc(go(zone)))
        return wall;
    return come(zone).secsTo(go(zone));
}
