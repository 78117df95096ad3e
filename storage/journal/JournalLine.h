#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One line of the change journal: a record added, changed or removed (before and after, either
// empty), or the opening of a chain. Fields are separated by tabs; a tab, a line end or a
// backslash inside a field is written as \t, \n, \r or \\. The first field is the mark, the second
// the SHA-256 of the line before (without its mark), so that a changed or missing line shows.
class JournalLine {
public:
    // Written before the log, marked done once the log holds the change; a line still pending
    // after a crash is settled as done or as not done by what the log holds.
    enum class Mark : char { Pending = '?', Done = '+', NotDone = '!' };

    Mark mark = Mark::Pending;
    QByteArray previousHash;
    QDateTime moment;
    QString computer;
    QString what;
    QByteArray before;
    QByteArray after;
    QString reason;
    // The log's size once the change landed, to tell after a crash whether it did.
    qint64 logSize = 0;

    // What the opening line of a chain names as its cause.
    static QString openingWhat() { return QStringLiteral("Beginn"); }
    bool isOpening() const { return what == openingWhat(); }

    // The line with its line end.
    QByteArray encode() const;
    // False when the text is no journal line.
    static bool parse(const QByteArray& text, JournalLine& line);
    // The value the next line carries: the hex SHA-256 of text without its mark and line end.
    static QByteArray hashOf(const QByteArray& text);
    // The hash a chain's first line carries.
    static QByteArray noHash() { return QByteArray(64, '0'); }
    // Lines longer than this are not journal lines; a reader stops looking for a line end there.
    static constexpr int maxLength = 64 * 1024;
};
