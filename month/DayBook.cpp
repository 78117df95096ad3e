#include "DayBook.h"

#include "LogRows.h"
#include "TimeStrings.h"

#include <algorithm>

namespace {
const int secondsPerDay = 24 * 3600;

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
} // namespace

DayBook::DayBook(const LogRows& rows, qint64 openingMinutes, const QDate& openingDate)
    : account(openingMinutes, openingDate)
{
    allEntries.reserve(size_t(rows.rowCount()));
    for (int row = 0; row < rows.rowCount(); ++row)
        addEntry(rows.fields(row));
    std::stable_sort(allEntries.begin(), allEntries.end(),
                     [](const Entry& a, const Entry& b) { return a.date < b.date; });
    bookDays();
}

void DayBook::addEntry(const QStringList& fields)
{
    const QString& overtime = fields.at(LogRows::overtimeColumn);
    QDate date = FlexBalance::recordDate(fields.at(0));
    if (!date.isValid()) {
        ++undated;
        account.addRecord(fields.at(0), overtime);
        return;
    }
    Entry entry;
    const int come = secondsOfDay(fields.at(1));
    const int go = secondsOfDay(fields.at(2));
    if (come >= 0 && go >= 0) {
        int seconds = go - come;
        // The day writer dates a shift across midnight by the day it ended; it belongs to the day
        // it began.
        if (seconds < 0) {
            seconds += secondsPerDay;
            date = date.addDays(-1);
        }
        entry.presentMinutes = seconds / 60;
    }
    account.addRecord(date.toString(QStringLiteral("dd.MM.yyyy")), overtime);
    entry.date = date;
    entry.fields = fields;
    allEntries.push_back(std::move(entry));
}

void DayBook::bookDays()
{
    for (size_t i = 0; i < allEntries.size();) {
        Day day;
        day.date = allEntries[i].date;
        day.firstEntry = i;
        for (; i < allEntries.size() && allEntries[i].date == day.date; ++i) {
            const Entry& entry = allEntries[i];
            ++day.entryCount;
            day.overtimeMinutes = FlexBalance::saturatedSum(day.overtimeMinutes,
                                                            timeTextMinutes(entry.fields.at(LogRows::overtimeColumn)));
            if (!entry.isAbsence()) {
                day.worked = true;
                day.presentMinutes += entry.presentMinutes;
            }
        }
        days.push_back(day);
    }
}

const DayBook::Day* DayBook::day(const QDate& date) const
{
    const auto it =
        std::lower_bound(days.begin(), days.end(), date, [](const Day& d, const QDate& key) { return d.date < key; });
    return it != days.end() && it->date == date ? &*it : nullptr;
}

int DayBook::secondsOfDay(QStringView time)
{
    time = time.trimmed();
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
