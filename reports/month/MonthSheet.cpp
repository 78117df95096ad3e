/*
 * Works out one month in the constructor, a row per calendar day and the totals over them, and
 * turns rows into the German texts that views print. The rows come from the day book and the
 * targets, while the month's overtime comes from the account's balances. Journal marks and law
 * findings are added afterwards through addJournal() and setFindings(); until then the text
 * methods work without them.
 */
#include "MonthSheet.h"

#include "FlexBalance.h"
#include "LogRows.h"
#include "MonthTargets.h"
#include "PublicHolidays.h"
#include "TimeStrings.h"
#include "WeekSummary.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// Positions in a record's fields. They are read with at(), so an entry must have at least five
// fields.
const int comeColumn = 1;
const int goColumn = 2;
const int jobColumn = 4;

// A row stays a few lines high however many records its day has, so that a page lays it out at once.
QString shownLines(QStringList lines)
{
    if (lines.size() > MonthSheet::mostLines) {
        const qsizetype hidden = lines.size() - (MonthSheet::mostLines - 1);
        lines.resize(MonthSheet::mostLines - 1);
        lines << QCoreApplication::translate("MonthSheet", "… %n weitere", nullptr, int(hidden));
    }
    return lines.join(QLatin1Char('\n'));
}

QString joinedField(const MonthSheet::Row& row, int column)
{
    QStringList lines;
    for (const DayBook::Entry& entry : row.entries)
        lines << entry.fields.at(column);
    return shownLines(lines);
}
} // namespace

MonthSheet::MonthSheet(const DayBook& book, const MonthTargets& targets, int year, int month, const QDate& today)
    : first(year, month, 1)
{
    // An invalid year or month leaves a sheet without rows and with zero totals.
    if (!first.isValid())
        return;
    const QDate firstCounted = book.firstCountedDay();
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
        Row row;
        row.date = date;
        row.holiday = targets.holidayName(date);
        // A holiday on a Saturday or Sunday counts as a holiday. Days 6 and 7 are the weekend.
        row.kind = !row.holiday.isEmpty() ? Kind::Holiday : date.dayOfWeek() >= 6 ? Kind::Weekend : Kind::Workday;
        row.workingDay = targets.isWorkingDay(date);
        // The target of a day without records; a day found in the book replaces it below with what
        // its records were charged.
        row.targetMinutes = targets.targetMinutes(date, false);
        if (const DayBook::Day* day = book.day(date)) {
            row.entries = book.entries(*day);
            for (const DayBook::Entry& entry : row.entries) {
                row.overtimeMinutes = FlexBalance::saturatedSum(
                    row.overtimeMinutes, timeTextMinutes(entry.fields.at(LogRows::overtimeColumn)));
                row.worked = row.worked || entry.stint;
            }
            const WorkDay recorded = book.workDay(*day);
            // Cut after the stints are summed: two of 90 seconds give 3 minutes, where cutting
            // each would give 2.
            row.presentMinutes = recorded.workedSeconds() / 60;
            row.breaks = WeekSummary::breaksText(recorded, book.timeZone());
            row.targetMinutes = targets.targetMinutes(date, recorded.chargesTarget());
        } else {
            // Today is not missing yet, nor is a day before the book's first counted day. Without
            // such a day nothing is missing.
            row.missing = row.workingDay && date < today && firstCounted.isValid() && date >= firstCounted;
        }
        sums.daysWorked += row.worked ? 1 : 0;
        sums.presentMinutes += row.presentMinutes;
        sums.targetMinutes += row.targetMinutes;
        dayRows << row;
    }
    // Both balances come from one call: the evening before the first and the month's last day.
    const QList<qint64> balances = book.balancesThrough({first.addDays(-1), dayRows.last().date});
    sums.broughtForward = balances.first();
    sums.carriedForward = balances.last();
    // Taken from the balances and not from the rows, so that brought forward plus overtime always
    // gives carried forward: 120 and 195 minutes make 75.
    sums.overtimeMinutes = sums.carriedForward - sums.broughtForward;
}

QString MonthSheet::title() const
{
    return QLocale(QLocale::German).standaloneMonthName(first.month()) + QLatin1Char(' ') +
           QString::number(first.year());
}

QString MonthSheet::calendarNote() const
{
    return PublicHolidays::knowsYear(first.year()) ? QString() : PublicHolidays::unknownYearText(first.year());
}

QString MonthSheet::dateText(const QDate& date)
{
    QString weekday = QLocale(QLocale::German).standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (weekday.endsWith(QLatin1Char('.')))
        weekday.chop(1);
    return weekday + QLatin1Char(' ') + date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString MonthSheet::comeText(const Row& row)
{
    return joinedField(row, comeColumn);
}

QString MonthSheet::goText(const Row& row)
{
    return joinedField(row, goColumn);
}

QString MonthSheet::noteText(const Row& row)
{
    QStringList notes;
    if (!row.holiday.isEmpty())
        notes << row.holiday;
    if (row.missing)
        notes << QCoreApplication::translate("MonthSheet", "fehlt");
    for (qsizetype i = 0; i < row.entries.size(); ++i) {
        const QString& job = row.entries.at(i).fields.at(jobColumn);
        // The ellipsis counts towards the limit: 81 characters become 79 and "…". The mark is
        // added afterwards and is not cut.
        QString note = job.size() > longestNote ? job.left(longestNote - 1) + QChar(0x2026) : job;
        // value() gives an empty text where no journal has been added and marks is still empty.
        const QString mark = row.marks.value(i);
        if (!mark.isEmpty())
            note += (note.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (")) + mark + QLatin1Char(')');
        if (!note.isEmpty())
            notes << note;
    }
    return shownLines(notes);
}

void MonthSheet::addJournal(const std::function<QString(const DayBook::Entry&)>& markOf, const QStringList& changes,
                            const QString& checkValue)
{
    for (Row& row : dayRows) {
        row.marks.clear();
        // An entry without marks adds an empty text too, since noteText() pairs marks and entries
        // by position.
        for (const DayBook::Entry& entry : std::as_const(row.entries))
            row.marks << markOf(entry);
    }
    monthChanges = changes;
    check = checkValue;
}

QString MonthSheet::durationText(qint64 minutes)
{
    return minutesToTimeText(minutes);
}

QString MonthSheet::signedText(qint64 minutes)
{
    return FlexBalance::signedText(minutes);
}

QString MonthSheet::findingsOf(const QDate& date) const
{
    return LawFinding::shownLinesOn(lawFindings, date);
}
