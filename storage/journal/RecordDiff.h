#pragma once

#include <QByteArray>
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
    // The records of content in their order.
    static QList<QByteArray> records(const QByteArray& content);
};
