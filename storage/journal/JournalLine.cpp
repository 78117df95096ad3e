/*
 * Turns a journal line into bytes and back, and hashes its text so that lines can be chained.
 * encode and parse mirror each other: both rely on the same field order and on the escaping, which
 * keeps tabs and line ends out of the fields, so that a split at tabs finds the true borders.
 * hashOf works on the encoded text and leaves the mark out, so a line keeps its hash when its mark
 * changes.
 */
#include "JournalLine.h"

#include <QCryptographicHash>
#include <QList>

namespace {
constexpr int fieldCount = 9;
// The mark and the tab after it stay out of the hash: a pending line is marked later, in place.
constexpr int markLength = 2;

// Works byte by byte, so other Latin-1 characters pass unchanged. The backslash must be escaped
// too: otherwise a field holding a backslash and a t would come back as a tab.
QByteArray escaped(const QByteArray& field)
{
    QByteArray text;
    text.reserve(field.size());
    for (const char c : field) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

// Reverses escaped. False on a backslash at the end or before an unknown letter; field may then
// hold a part already decoded, so the caller must not use it.
bool unescape(const QByteArray& text, QByteArray& field)
{
    // Most fields hold no escape: shared, not copied, since a check reads many thousand lines.
    if (!text.contains('\\')) {
        field = text;
        return true;
    }
    field.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            field += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            field += '\\';
            break;
        case 't':
            field += '\t';
            break;
        case 'n':
            field += '\n';
            break;
        case 'r':
            field += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Lowercase only, the form toHex writes; the 64 zeros of noHash pass as well.
bool isHash(const QByteArray& text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}
} // namespace

QByteArray JournalLine::encode() const
{
    QByteArray text;
    text += char(mark);
    text += '\t';
    text += previousHash;
    text += '\t';
    // With its offset, so that the line says the moment whatever zone reads it.
    text += escaped(moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toLatin1());
    text += '\t';
    text += escaped(computer.toLatin1());
    text += '\t';
    text += escaped(what.toLatin1());
    text += '\t';
    text += escaped(before);
    text += '\t';
    text += escaped(after);
    text += '\t';
    text += escaped(reason.toLatin1());
    text += '\t';
    text += QByteArray::number(logSize);
    text += '\n';
    return text;
}

bool JournalLine::parse(const QByteArray& text, JournalLine& line)
{
    const QByteArray body = text.endsWith('\n') ? text.chopped(1) : text;
    const QList<QByteArray> fields = body.split('\t');
    // A raw tab can only be a border, so one too many or too few shows as a wrong field count.
    if (fields.size() != fieldCount || fields[0].size() != 1)
        return false;
    const char mark = fields[0][0];
    if (mark != char(Mark::Pending) && mark != char(Mark::Done) && mark != char(Mark::NotDone))
        return false;
    QByteArray moment, computer, what, reason;
    JournalLine parsed;
    parsed.mark = Mark(mark);
    parsed.previousHash = fields[1];
    bool sizeRead = false;
    // The hash and the size are written without escaping, so they are read straight from their
    // fields.
    parsed.logSize = fields[8].toLongLong(&sizeRead);
    if (!isHash(parsed.previousHash) || !sizeRead || parsed.logSize < 0 || !unescape(fields[2], moment) ||
        !unescape(fields[3], computer) || !unescape(fields[4], what) || !unescape(fields[5], parsed.before) ||
        !unescape(fields[6], parsed.after) || !unescape(fields[7], reason))
        return false;
    parsed.moment = QDateTime::fromString(QString::fromLatin1(moment), Qt::ISODate);
    if (!parsed.moment.isValid() || what.isEmpty())
        return false;
    parsed.computer = QString::fromLatin1(computer);
    parsed.what = QString::fromLatin1(what);
    parsed.reason = QString::fromLatin1(reason);
    // Assigned only after every check, so a failed parse leaves the caller's line as it was.
    line = parsed;
    return true;
}

// Gives the same value with or without the line end, and for each mark: "?\tabc\n" and "+\tabc"
// both hash "abc".
QByteArray JournalLine::hashOf(const QByteArray& text)
{
    const QByteArray body = text.endsWith('\n') ? text.chopped(1) : text;
    // qMin keeps the slice inside a text shorter than the mark and its tab.
    return QCryptographicHash::hash(QByteArrayView(body).sliced(qMin<qsizetype>(markLength, body.size())),
                                    QCryptographicHash::Sha256)
        .toHex();
}
