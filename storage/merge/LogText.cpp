/*
 * Keeps a log's text and its records side by side, so that a merge can change records and leave
 * the other lines as they stand. The constructor cuts the bytes into one Line per record, with the
 * lines before it as its lead, and a tail for what follows the last record. takeMerge and
 * setOvertimes change lines and records together, because row i of the records must stay lines[i];
 * bytes then joins the pieces again.
 */
#include "LogText.h"

#include "DayRule.h"
#include "LogFile.h"
#include "LogRecord.h"

#include <QSet>

#include <algorithm>

namespace {
bool isBlank(QByteArrayView line, QByteArrayView separator)
{
    return std::all_of(line.begin(), line.end(),
                       [&](char c) { return c == ' ' || c == '\t' || separator.contains(c); });
}
} // namespace

LogText::LogText(const QByteArray& bytes, const QString& separator)
    : separator(separator)
{
    // The records are read as every reader of the log reads them; the lines that hold them are
    // those LogRecord::holdsRecord takes, in the same order.
    LogFile::parse(bytes, separator, records);
    lines.reserve(size_t(records.rowCount()));
    const QByteArray latin1Separator = separator.toLatin1();
    bool endSeen = false;
    QByteArray lead;
    const char* pos = bytes.constData();
    const char* const end = pos + bytes.size();
    while (pos < end) {
        const char* textEnd = pos;
        while (textEnd < end && *textEnd != '\n' && *textEnd != '\r')
            ++textEnd;
        const char* lineEnd = textEnd;
        // A carriage return with a line feed after it is one line end; either of them alone is one
        // too.
        if (lineEnd < end && *lineEnd == '\r')
            ++lineEnd;
        if (lineEnd < end && *lineEnd == '\n')
            ++lineEnd;
        const QByteArray text(pos, textEnd - pos);
        const QByteArray ending(textEnd, lineEnd - textEnd);
        // The first line end found stands for the whole file: lines taken from a copy are given
        // it.
        if (!endSeen && !ending.isEmpty()) {
            this->lineEnd = ending;
            endSeen = true;
        }
        if (LogRecord::holdsRecord(text, latin1Separator)) {
            lines.push_back({std::move(lead), text, ending});
            lead.clear();
        } else {
            lead += text + ending;
            // Blank lines stay in the lead but are not noted here, so isVersionOf asks nothing of
            // them.
            if (!isBlank(text, latin1Separator))
                otherLines << text;
        }
        pos = lineEnd;
    }
    tail = std::move(lead);
}

// Dated records may differ between the two and are not compared. Other lines that are not blank,
// and records without a valid day, must stand in the log byte for byte.
bool LogText::isVersionOf(const LogText& log, const DayRule& rule) const
{
    QSet<QByteArray> logLines(log.otherLines.cbegin(), log.otherLines.cend());
    for (const Line& line : log.lines)
        logLines.insert(line.text);
    for (const QByteArray& other : otherLines) {
        if (!logLines.contains(other))
            return false;
    }
    for (int row = 0; row < records.rowCount(); ++row) {
        if (!rule.entry(records, row).day.isValid() && !logLines.contains(lines[size_t(row)].text))
            return false;
    }
    return true;
}

void LogText::takeMerge(const LogMerge::Result& result, const LogText& copy)
{
    std::vector<Line> merged;
    merged.reserve(result.origins.size());
    QByteArray pending;
    size_t nextRow = 0;
    for (const LogMerge::Origin& origin : result.origins) {
        if (origin.fromCopy) {
            merged.push_back({{}, copy.lines[size_t(origin.row)].text, lineEnd});
            continue;
        }
        // The rows between were left out; the lines before them stay.
        for (; nextRow < size_t(origin.row); ++nextRow)
            pending += lines[nextRow].lead;
        Line line = lines[nextRow++];
        line.lead.prepend(pending);
        pending.clear();
        merged.push_back(std::move(line));
    }
    for (; nextRow < lines.size(); ++nextRow)
        pending += lines[nextRow].lead;
    tail.prepend(pending);
    lines = std::move(merged);
    records = result.rows;
}

void LogText::setOvertimes(const LogRows& rows)
{
    const int column = LogRows::overtimeColumn;
    for (int row = 0; row < rows.rowCount(); ++row) {
        // rows must have the same order as records. A line whose share is unchanged is not split
        // and joined, so it keeps its bytes.
        if (rows.latin1Field(row, column) == records.latin1Field(row, column))
            continue;
        Line& line = lines[size_t(row)];
        QStringList fields = LogRecord::split(QString::fromLatin1(line.text), separator);
        while (fields.size() <= column)
            fields << QString();
        fields[column] = rows.field(row, column);
        line.text = LogRecord::join(fields, separator).toLatin1();
    }
    records = rows;
}

// Text that nothing has changed comes back byte for byte.
QByteArray LogText::bytes() const
{
    QByteArray content;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        content += line.lead + line.text;
        // A last line without a line end gets one when others follow it now.
        content += line.end.isEmpty() && (i + 1 < lines.size() || !tail.isEmpty()) ? lineEnd : line.end;
    }
    return content + tail;
}
