#pragma once

#include "LogMerge.h"
#include "LogRows.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

class DayRule;

// A log's text as read, kept byte for byte while conflict copies are merged into it: each record's
// own line (a sixth column, text after a fifth separator and quotes as they stand), the lines before
// it that hold no record, and its line end. Only a record whose overtime field the merge gives anew
// is rewritten, in that field.
class LogText {
public:
    LogText(const QByteArray& bytes, const QString& separator);

    const LogRows& rows() const { return records; }

    // Whether every line is a record with a readable date (the day rule's reading) or white space,
    // or is a line of log as well: a file of other lines is no version of the log.
    bool isVersionOf(const LogText& log, const DayRule& rule) const;

    // Follows a merge of this text's rows with copy's: the result's rows in its order. The lines
    // without a record of a row the merge left out stay, before the next row.
    void takeMerge(const LogMerge::Result& result, const LogText& copy);
    // The rows after their overtime fields were given anew, in the same order.
    void setOvertimes(const LogRows& rows);

    QByteArray bytes() const;

private:
    struct Line {
        // Lines without a record before this one, with their line ends.
        QByteArray lead;
        QByteArray text;
        // Empty on a last line without a line end.
        QByteArray end;
    };

    QString separator;
    LogRows records;
    std::vector<Line> lines;
    // Lines without a record after the last record.
    QByteArray tail;
    // The lines without a record that hold more than white space and separators.
    QList<QByteArray> otherLines;
    QByteArray lineEnd = QByteArrayLiteral("\n");
};
