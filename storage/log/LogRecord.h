#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QDate;
class QLocale;

// One line of the day log: fields joined by the separator. A field that holds the separator, or
// starts with a double quote, is written in double quotes with inner quotes doubled, as spreadsheets
// expect; lines without quotes read exactly as plain split text.
class LogRecord {
public:
    static QString join(const QStringList& fields, const QString& separator);
    // A Latin-1 field that join writes as it stands, without quotes or replaced line ends.
    static bool joinsPlainly(QByteArrayView field, QByteArrayView separator);
    // An empty separator gives the whole line as one field.
    static QStringList split(const QString& line, const QString& separator);
    static QString dateText(const QDate& date, const QLocale& locale);
    // Whether a line of the log (without its line end) is a record: the date and its weekday at
    // least, and more than separators and white space, which is what an empty table row is saved as.
    static bool holdsRecord(QByteArrayView line, QByteArrayView separator);

private:
    static QString quotedIfNeeded(QString field, const QString& separator);
};
