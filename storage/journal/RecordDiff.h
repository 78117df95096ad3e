#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>

// What a rewrite of the log changed, record by record: the records it removed and added, a removed
// and an added one of the same date paired as one change. Records are the log's lines without
// their line ends; blank lines are none. Order alone is no change.
class RecordDiff {
public:
    struct Change {
        QByteArray before;
        QByteArray after;
    };

    static QList<Change> between(const QByteArray& oldContent, const QByteArray& newContent);
    // Whether the changes touch the past, so that the user is asked for a reason: a record of an
    // earlier day changed or removed, or one added for a day more than a day ago.
    static bool touchPast(const QList<Change>& changes, const QDate& today);
    // The records of content in their order.
    static QList<QByteArray> records(const QByteArray& content);
};
