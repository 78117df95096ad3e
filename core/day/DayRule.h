#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

class LogRows;
class QTimeZone;

// Which working day a log record belongs to. A record's date is the date on which its stint ended,
// as Geht writes it; the stint belongs to the day on which it began: its date, or the day before
// when its go is earlier than its come and its overtime says it was a night. With a day-change
// time, a stint belongs to the day on which that time last passed before its arrival, so that a
// shift across midnight with a break after it stays one day. Every reader of the log files records
// through here: the account, the month and year, the running window and the command line.
class DayRule {
public:
    // A record as the day rule reads it.
    struct Entry {
        // The working day; invalid when the date field cannot be read.
        QDate day;
        QDate date;
        // Seconds of the day, or -1 when the field holds no time of day (an absence).
        int comeSeconds = -1;
        int goSeconds = -1;
        qint64 overtimeMinutes = 0;
        // Began on the day before its date.
        bool night = false;

        bool isStint() const { return comeSeconds >= 0 && goSeconds >= 0 && date.isValid(); }
        // Come and go as moments in the zone (local time for an invalid one); the stint's real
        // length is the time between them.
        QDateTime come(const QTimeZone& zone) const;
        QDateTime go(const QTimeZone& zone) const;
        qint64 presentSeconds(const QTimeZone& zone) const;
    };

    explicit DayRule(const QTime& dayChange = QTime(0, 0));

    QTime dayChange() const { return change; }

    Entry entry(QStringView date, QStringView come, QStringView go, QStringView overtime) const;
    Entry entry(const QDate& date, int comeSeconds, int goSeconds, qint64 overtimeMinutes) const;
    // A row of the log's table; the same with its date read already (recordDate).
    Entry entry(const LogRows& rows, int row) const;
    Entry entry(const LogRows& rows, int row, const QDate& date) const;
    // The day that a stint arriving at this wall-clock date and time belongs to.
    QDate dayOfArrival(const QDate& date, const QTime& time) const;

    // A go earlier than its come is a night when the overtime fits one: the time from come across
    // midnight to go, less the overtime, is a target a day can have (0 to 24 hours, with an hour's
    // leeway for summer time), or what a later stint's share can leave of one (down to -1:46: an
    // autumn night whose break gives the day its legal break back). A clock set back on the same
    // date leaves a far larger gap.
    static bool isNight(int comeSeconds, int goSeconds, qint64 overtimeMinutes);
    // "hh:mm:ss" or "hh:mm" (spaces around ignored); -1 for anything else.
    static int secondsOfDay(QStringView time);
    // The "dd.MM.yyyy" at the start of a record's date field.
    static QDate recordDate(QStringView dateField);
    static QDate recordDate(const LogRows& rows, int row);
    // The same of a record's Latin-1 bytes, quick for the usual "dd.MM.yyyy".
    static QDate recordDate(QByteArrayView dateField);
    // A record's day is its date or up to latestShift days before it (a night, and the day change on
    // top): whether a record of this date can belong to a day from first to last (an invalid bound
    // leaves that side open). A record without a readable date may belong anywhere.
    static constexpr int latestShift = 2;
    static bool mayBelongTo(const QDate& date, const QDate& first, const QDate& last);

private:
    QTime change;
    int changeSeconds = 0;
};
