/*
 * Stores the log's cells in one growing Latin-1 buffer with a small row of offsets for each
 * record, and reads them back as views, strings or a sum. Both append methods write to the end of
 * the buffer and let finish() close the row; an edit appends too, so rows and text need not stay
 * in the same order. Reads go through fieldBytes(), whose view points into the buffer and must not
 * be kept across a change to it.
 */
#include "LogRows.h"

#include "TimeStrings.h"

#include <QtNumeric>

#include <algorithm>
#include <cstring>
#include <limits>

QByteArrayView LogRows::fieldBytes(const Row& row, int column) const
{
    // Ends count from the row's own begin, and a cell starts where the one before it ends: ends of
    // 10, 18 and 26 put column 1 at bytes 10 to 17.
    const quint32 begin = column == 0 ? 0 : row.ends[size_t(column - 1)];
    return QByteArrayView(text).sliced(row.begin + begin, row.ends[size_t(column)] - begin);
}

QString LogRows::field(int row, int column) const
{
    return QString::fromLatin1(fieldBytes(rows[size_t(row)], column));
}

QStringView LogRows::fieldView(int row, int column, FieldBuffer& buffer) const
{
    const QByteArrayView bytes = fieldBytes(rows[size_t(row)], column);
    buffer.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        buffer[i] = char16_t(uchar(bytes[i]));
    return QStringView(buffer.constData(), buffer.size());
}

QStringList LogRows::fields(int row) const
{
    QStringList result;
    result.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        result << field(row, column);
    return result;
}

QByteArray LogRows::recordKey(int row) const
{
    QByteArray key;
    for (int column = 0; column < columnCount; ++column) {
        // The zero byte keeps the cell borders in the key: without it "1", "23" and "12", "3"
        // would look alike.
        if (column > 0)
            key += '\0';
        key += latin1Field(row, column);
    }
    return key;
}

void LogRows::reserve(int count, qsizetype textBytes)
{
    rows.reserve(size_t(count));
    text.reserve(text.size() + textBytes);
}

LogRows::Mark LogRows::markOf(QByteArrayView overtime)
{
    return overtime.startsWith('-') ? Mark::Negative : Mark::Positive;
}

LogRows::Row& LogRows::finish(Row& row, int used)
{
    // Cells that a short record lacks end where its text ends, so they read as empty.
    for (int column = used; column < columnCount; ++column)
        row.ends[size_t(column)] = quint32(text.size() - row.begin);
    if (used > overtimeColumn)
        row.mark = markOf(fieldBytes(row, overtimeColumn));
    return row;
}

void LogRows::appendRecord(const QStringList& fields)
{
    Row row;
    row.begin = text.size();
    const int used = std::min(int(fields.size()), columnCount);
    for (int column = 0; column < used; ++column) {
        text += fields.at(column).toLatin1();
        row.ends[size_t(column)] = quint32(text.size() - row.begin);
    }
    rows.push_back(finish(row, used));
}

void LogRows::appendSplitLine(QByteArrayView line, QByteArrayView separator)
{
    // The cells are at most the line: one resize and a copy a cell, as this runs for every record
    // of a long log.
    Row row;
    row.begin = text.size();
    text.resize(row.begin + line.size());
    char* const cells = text.data() + row.begin;
    quint32 written = 0;
    int used = 0;
    qsizetype pos = 0;
    while (used < columnCount) {
        const qsizetype next = nextSeparator(line, separator, pos);
        const qsizetype end = next < 0 ? line.size() : next;
        std::memcpy(cells + written, line.data() + pos, size_t(end - pos));
        written += quint32(end - pos);
        row.ends[size_t(used++)] = written;
        if (next < 0)
            break;
        pos = next + separator.size();
    }
    // Separators were not copied, so the room left over is given back: "a;b;c" took five bytes and
    // keeps three.
    text.truncate(row.begin + written);
    rows.push_back(finish(row, used));
}

qsizetype LogRows::nextSeparator(QByteArrayView line, QByteArrayView separator, qsizetype from)
{
    if (separator.isEmpty())
        return -1;
    if (separator.size() > 1)
        return line.indexOf(separator, from);
    const void* found = std::memchr(line.data() + from, separator.front(), size_t(line.size() - from));
    return found ? static_cast<const char*>(found) - line.data() : -1;
}

void LogRows::setField(int row, int column, const QString& newText)
{
    Row& r = rows[size_t(row)];
    QByteArray line;
    std::array<quint32, columnCount> ends{};
    // All the cells are copied out before begin moves and the buffer grows, since fieldBytes()
    // still reads from the old place.
    for (int c = 0; c < columnCount; ++c) {
        line += c == column ? newText.toLatin1() : fieldBytes(r, c).toByteArray();
        ends[size_t(c)] = quint32(line.size());
    }
    // The old text stays unused in the buffer; edits are few against the loaded records.
    r.begin = text.size();
    r.ends = ends;
    text += line;
}

void LogRows::insertEmptyRows(int row, int count)
{
    // A default row has all its ends at zero, so its cells read as empty.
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
    // The row ends up at index to: moving 1 to 3 turns a b c d into a c d b, and moving 3 to 1
    // gives a d b c.
    if (from < to)
        std::rotate(source, source + 1, target + 1);
    else
        std::rotate(target, source, source + 1);
}

qint64 LogRows::overtimeMinutes() const
{
    qint64 sum = 0;
    FieldBuffer buffer;
    for (int row = 0; row < rowCount(); ++row) {
        const qint64 value = timeTextMinutes(fieldView(row, overtimeColumn, buffer));
        qint64 next;
        // A sum can overflow only when both parts have the same sign, so the sign of value tells
        // which limit to hold.
        if (qAddOverflow(sum, value, &next))
            next = value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        sum = next;
    }
    return sum;
}
