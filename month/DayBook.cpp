/*
 * Files log rows by day and feeds the flexitime account. The constructor runs addEntry() for each
 * row, sorts the filed records by date, then lets bookDays() group neighbours of equal date into
 * days. A Day holds only a range of positions in the filed list, so that list must not change
 * afterwards. day() finds a date by binary search, and entries() fetches the texts of that day's
 * rows on demand.
 */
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
    // Empty text is no number either; it must not pass as 0.
    return text.isEmpty() ? -1 : value;
}
// The common "dd.MM.yyyy" without the account's general parse; anything else goes to it, so that
// both always agree on a record's date.
QDate dateOf(QStringView field)
{
    if (field.size() >= 10 && field.at(2) == u'.' && field.at(5) == u'.') {
        const int day = digits(field.mid(0, 2));
        const int month = digits(field.mid(3, 2));
        const int year = digits(field.mid(6, 4));
        // An impossible date such as 31.02.2024 ends here as an invalid QDate.
        if (day >= 0 && month >= 0 && year >= 0)
            return QDate(year, month, day);
    }
    return FlexBalance::recordDate(field);
}
} // namespace

DayBook::DayBook(LogRows logRows, qint64 openingMinutes, const QDate& openingDate)
    : rows(std::make_unique<LogRows>(std::move(logRows)))
    , account(openingMinutes, openingDate)
{
    filed.reserve(size_t(rows->rowCount()));
    for (int row = 0; row < rows->rowCount(); ++row)
        addEntry(row);
    // Stable, so that records of one day keep their order in the log.
    const auto byDate = [](const Filed& a, const Filed& b) { return a.date < b.date; };
    // A log written day by day is in order already.
    if (!std::is_sorted(filed.begin(), filed.end(), byDate))
        std::stable_sort(filed.begin(), filed.end(), byDate);
    bookDays();
}

// Defined here because destroying the unique_ptr needs the complete LogRows.
DayBook::~DayBook() = default;

void DayBook::addEntry(int row)
{
    LogRows::FieldBuffer buffer;
    QDate date = dateOf(rows->fieldView(row, 0, buffer));
    const qint64 overtime = timeTextMinutes(rows->fieldView(row, LogRows::overtimeColumn, buffer));
    Filed entry;
    entry.row = row;
    const int come = secondsOfDay(rows->fieldView(row, 1, buffer));
    const int go = secondsOfDay(rows->fieldView(row, 2, buffer));
    if (date.isValid() && come >= 0 && go >= 0) {
        int seconds = go - come;
        // The day writer dates a shift across midnight by the day it ended; it belongs to the day
        // it began, in the account too.
        if (seconds < 0) {
            // From 22:00 to 06:00 the difference is 21600 - 79200 = -57600 seconds; a day added
            // gives 28800, or 480 minutes.
            seconds += secondsPerDay;
            date = date.addDays(-1);
        }
        entry.presentMinutes = seconds / 60;
    }
    // Comes before the check for a missing date, so that undated records reach the account too,
    // and after the shift to the previous day.
    account.addRecord(date, overtime);
    if (!date.isValid()) {
        ++undated;
        return;
    }
    entry.date = date;
    filed.push_back(entry);
}

void DayBook::bookDays()
{
    days.reserve(filed.size());
    // The inner loop does the advancing: it always takes at least the entry that gave the day its
    // date. Dates 1, 1, 3 become two days, with 2 entries from position 0 and 1 from position 2.
    for (size_t i = 0; i < filed.size();) {
        Day day;
        day.date = filed[i].date;
        day.firstEntry = i;
        for (; i < filed.size() && filed[i].date == day.date; ++i)
            ++day.entryCount;
        days.push_back(day);
    }
}

QList<DayBook::Entry> DayBook::entries(const Day& day) const
{
    QList<Entry> result;
    // The day must come from this book, as its positions mean nothing in another.
    for (size_t i = day.firstEntry; i < day.firstEntry + day.entryCount; ++i)
        result << Entry{filed[i].date, rows->fields(filed[i].row), filed[i].presentMinutes};
    return result;
}

const DayBook::Day* DayBook::day(const QDate& date) const
{
    // Relies on days being in ascending order, which the sort in the constructor ensures.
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
    // A part that is not all digits arrives as -1 and fails here as well. "24:00" is refused;
    // "07:30" gives 27000.
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return h * 3600 + m * 60 + s;
}
