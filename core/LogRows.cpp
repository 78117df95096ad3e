/*
 * Cuts cells out of a row's packed text by their end offsets and keeps those offsets in step when
 * a cell changes. Loading through appendRecord() sets the mark, while setField() later changes
 * text and offsets only. Row and column numbers are not checked here, so callers must pass valid
 * ones, and a view from field() must not be kept across a change of the rows.
 */
#include "LogRows.h"

#include "TimeStrings.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

QStringView LogRows::field(int row, int column) const
{
    const Row& r = rows[size_t(row)];
    // Cells "ab", "" and "c" have the ends 2, 2 and 3: column 1 is empty, column 2 runs from 2 to
    // 3.
    const qsizetype begin = column == 0 ? 0 : r.ends[size_t(column - 1)];
    return QStringView(r.text).mid(begin, r.ends[size_t(column)] - begin);
}

QStringList LogRows::fields(int row) const
{
    QStringList result;
    result.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        result << field(row, column).toString();
    return result;
}

void LogRows::appendRecord(const QStringList& fields)
{
    Row row;
    const int used = std::min(int(fields.size()), columnCount);
    qsizetype length = 0;
    for (int column = 0; column < used; ++column)
        length += fields.at(column).size();
    row.text.reserve(length);
    for (int column = 0; column < columnCount; ++column) {
        if (column < used)
            row.text += fields.at(column);
        // A missing column repeats the previous end and so reads as an empty cell.
        row.ends[size_t(column)] = row.text.size();
    }
    // An empty overtime field still counts as Positive; only a record too short to have one keeps
    // None.
    if (used > overtimeColumn)
        row.mark = fields.at(overtimeColumn).startsWith(u'-') ? Mark::Negative : Mark::Positive;
    rows.push_back(std::move(row));
}

void LogRows::setField(int row, int column, const QString& text)
{
    Row& r = rows[size_t(row)];
    const qsizetype begin = column == 0 ? 0 : r.ends[size_t(column - 1)];
    const qsizetype oldLength = r.ends[size_t(column)] - begin;
    r.text.replace(begin, oldLength, text);
    // The cell's own end moves too: "8:00" replaced by "10:00" adds 1 from this column on.
    for (size_t later = size_t(column); later < r.ends.size(); ++later)
        r.ends[later] += text.size() - oldLength;
}

void LogRows::insertEmptyRows(int row, int count)
{
    rows.insert(rows.begin() + row, size_t(count), Row());
}

void LogRows::removeRows(int row, int count)
{
    rows.erase(rows.begin() + row, rows.begin() + row + count);
}

void LogRows::moveRow(int from, int to)
{
    const auto source = rows.begin() + from;
    const auto target = rows.begin() + to;
    // Moving row 1 to 3 turns A B C D into A C D B; moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(source, source + 1, target + 1);
    else
        std::rotate(target, source, source + 1);
}

qint64 LogRows::overtimeMinutes() const
{
    qint64 sum = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const qint64 value = timeTextMinutes(field(row, overtimeColumn));
        qint64 next;
        // An overflow can only go in the direction of value's sign, so that sign picks the limit.
        if (qAddOverflow(sum, value, &next))
            next = value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        sum = next;
    }
    return sum;
}
