#include "LogRecord.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace {
const QLatin1Char quote('"');
// "dd.MM.yyyy" and a weekday letter; shorter lines are empty table rows.
constexpr qsizetype shortestRecord = 11;

// Reads a quoted field starting at pos (on the opening quote). Returns false when the quote never
// closes properly, so that the caller reads the text as it stands.
bool readQuoted(const QString& line, const QString& separator, int& pos, QString& field)
{
    QString text;
    int i = pos + 1;
    while (i < line.size()) {
        if (line.at(i) != quote) {
            text += line.at(i++);
            continue;
        }
        if (i + 1 < line.size() && line.at(i + 1) == quote) {
            text += quote;
            i += 2;
            continue;
        }
        const int after = i + 1;
        if (after == line.size() || line.mid(after, separator.size()) == separator) {
            field = text;
            pos = after;
            return true;
        }
        return false;
    }
    return false;
}

// Splitting finds the first separator after a field's start, which may begin inside the field
// itself when the field ends the way the separator starts ("a-" before "--").
template <typename View> bool containsSeparatorWhenJoined(View field, View separator)
{
    if (field.contains(separator))
        return true;
    for (qsizetype overlap = 1; overlap < separator.size() && overlap <= field.size(); ++overlap) {
        if (field.endsWith(separator.first(overlap)) &&
            separator.sliced(overlap) == separator.first(separator.size() - overlap))
            return true;
    }
    return false;
}
} // namespace

QString LogRecord::join(const QStringList& fields, const QString& separator)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written << quotedIfNeeded(field, separator);
    return written.join(separator);
}

bool LogRecord::holdsRecord(QByteArrayView line, QByteArrayView separator)
{
    if (line.size() < shortestRecord)
        return false;
    // A record's first character, a digit of its date, usually decides at once.
    return std::any_of(line.begin(), line.end(),
                       [&](char c) { return c != ' ' && c != '\t' && !separator.contains(c); });
}

QStringList LogRecord::split(const QString& line, const QString& separator)
{
    if (separator.isEmpty())
        return {line};
    if (!line.contains(quote))
        return line.split(separator);
    QStringList fields;
    int pos = 0;
    for (;;) {
        QString field;
        if (pos >= line.size() || line.at(pos) != quote || !readQuoted(line, separator, pos, field)) {
            const int next = line.indexOf(separator, pos);
            const int end = next < 0 ? line.size() : next;
            field = line.mid(pos, end - pos);
            pos = end;
        }
        fields << field;
        if (pos >= line.size())
            return fields;
        pos += separator.size();
        if (pos == line.size()) {
            fields << QString();
            return fields;
        }
    }
}

QString LogRecord::dateText(const QDate& date, const QLocale& locale)
{
    QString weekday = locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (weekday.endsWith(QLatin1Char('.')))
        weekday.chop(1);
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + weekday + QLatin1Char(')');
}

bool LogRecord::joinsPlainly(QByteArrayView field, QByteArrayView separator)
{
    if (separator.isEmpty())
        return !field.contains('\n') && !field.contains('\r');
    return !field.startsWith('"') && !field.contains('\n') && !field.contains('\r') &&
           !containsSeparatorWhenJoined(field, separator);
}

QString LogRecord::quotedIfNeeded(QString field, const QString& separator)
{
    // A line end inside a field would start a new record.
    field.replace(QLatin1String("\r\n"), QLatin1String(" "));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (separator.isEmpty() ||
        (!field.startsWith(quote) && !containsSeparatorWhenJoined(QStringView(field), QStringView(separator))))
        return field;
    field.replace(quote, QStringLiteral("\"\""));
    return quote + field + quote;
}
