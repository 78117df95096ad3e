/*
 * Turns INI text in the format of QSettings into a map from key to QVariant. parse goes through
 * the text with nextLine and gathers the body of each section; readSection then goes through each
 * body with nextLine again, splits its lines at the equals sign and decodes both sides.
 * unescapeValue resolves quotes, escapes and commas, after which toVariant or listToVariant gives
 * the value its type. Malformed input does not stop the reading: lines without an equals sign are
 * passed over, and a section header that is not closed is noted in wellFormed.
 */
#include "IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringList>

namespace {
// Bits that can be combined: Space marks what is skipped before a line, Special what nextLine has
// to look at. Line breaks are both.
enum Trait : unsigned char { Space = 1, Special = 2 };

unsigned char traitOf(char c)
{
    switch (c) {
    case '\t':
    case ' ':
        return Space;
    case '\n':
    case '\r':
        return Space | Special;
    case '"':
    case ';':
    case '=':
    case '\\':
        return Special;
    default:
        return 0;
    }
}

// Offsets into the whole data, equals too, so readSection subtracts start from it. It is -1 on a
// line without an equals sign outside quotes.
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// One logical line from pos on: leading blanks and comment lines skipped, a quoted or escaped line
// break kept inside, a semicolon outside quotes ending it. False at the end of the text.
bool nextLine(QByteArrayView data, qsizetype& pos, Line& line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && (traitOf(data.at(line.start)) & Space))
        ++line.start;
    qsizetype i = line.start;
    bool ended = false;
    while (i < size && !ended) {
        // From here on i points behind ch, so "i == line.start + 1" asks whether ch is the line's
        // first character.
        const char ch = data.at(i++);
        if (!(traitOf(ch) & Special))
            continue;
        if (ch == '=') {
            // Only the first one splits the line: in a=b=c the value is b=c.
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                // The break is handed back; the next call skips it as a leading blank.
                --i;
                ended = true;
            }
        } else if (ch == '\\') {
            // The escaped character is passed over unseen, so \" does not toggle the quotes and an
            // escaped break does not end the line. A break of two characters is passed over whole.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == line.start + 1) {
            // A semicolon that begins a line: a comment up to its end.
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && (traitOf(data.at(i)) & Space))
                ++i;
            // The same call goes on with the line after the comment, which may be a comment again.
            line.start = i;
        } else if (!inQuotes) {
            // The semicolon is handed back, so that the next call finds it at the beginning of a
            // line and skips the rest as a comment.
            --i;
            ended = true;
        }
    }
    pos = i;
    line.length = i - line.start;
    // A line ended by a break or semicolon holds at least one character, so a length of 0 occurs
    // only at the end of the text.
    return line.length > 0;
}

// A backslash stands for a slash; %XX and %UXXXX for the character of that code.
void appendKey(QByteArrayView key, QString& result)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        char16_t ch = decoded.at(i).unicode();
        if (ch == u'\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        // A percent sign at the very end has no digits to read and stands for itself.
        if (ch != u'%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        // %20 has two digits and moves i on by 3; %U20AC has four and moves it by 6.
        if (decoded.at(i + 1) == QLatin1Char('U')) {
            ++first;
            digits = 4;
        }
        bool ok = false;
        if (first + digits <= size)
            ch = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        // Without a valid code only the percent sign is taken, and what follows is read as
        // ordinary text: %zz stays %zz.
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(ch);
        i = first + digits;
    }
}

void chopTrailingBlanks(QString& text, qsizetype limit)
{
    // What lies before limit came from quotes or escapes and keeps its blanks.
    qsizetype n = text.size() - 1;
    while (n >= limit && (text.at(n) == QLatin1Char(' ') || text.at(n) == QLatin1Char('\t')))
        text.truncate(n--);
}

int octalDigit(char c)
{
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char simpleEscape(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

// The escape after a backslash at str[i], appended to text; i ends behind it.
void appendEscape(QByteArrayView str, qsizetype& i, QString& text)
{
    if (i >= str.size())
        return;
    const char escaped = str.at(i++);
    // 0 can mean "no simple escape" because none of them yields a null character.
    if (const char plain = simpleEscape(escaped)) {
        text += QLatin1Char(plain);
        return;
    }
    const bool hex = escaped == 'x';
    if (hex && i >= str.size())
        return;
    const auto digitAt = [&](qsizetype at) { return hex ? hexDigit(str.at(at)) : octalDigit(str.at(at)); };
    // An octal code begins with the escaped character itself, a hexadecimal one behind the x: \101
    // and \x41 both give 65, the letter A. All digits that follow are taken, and only the low 16
    // bits are kept, so \x10041 gives A as well.
    if (hex ? hexDigit(str.at(i)) >= 0 : octalDigit(escaped) >= 0) {
        char16_t code = hex ? 0 : char16_t(octalDigit(escaped));
        for (int digit = 0; i < str.size() && (digit = digitAt(i)) >= 0; ++i)
            code = char16_t(code * (hex ? 16 : 8) + digit);
        text += QChar(code);
    } else if (!hex && (escaped == '\n' || escaped == '\r') && i < str.size()) {
        // An escaped line break of two characters is one.
        const char next = str.at(i);
        if ((next == '\n' || next == '\r') && next != escaped)
            ++i;
    }
}

// The value of a line: quotes, escapes and unquoted commas, which make it a list. Blanks around
// unquoted items are dropped.
bool unescapeValue(QByteArrayView str, QString& text, QStringList& list)
{
    bool isList = false;
    bool inQuotes = false;
    // Stays set after the closing quote until the item ends, and keeps the item's trailing blanks
    // from being chopped: a , "b " gives "a" and "b ".
    bool quoted = false;
    qsizetype i = 0;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const auto skipBlanks = [&] {
        while (i < str.size() && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipBlanks();
    qsizetype chopLimit = text.size();
    while (i < str.size()) {
        const char c = str.at(i);
        if (c == '\\') {
            ++i;
            appendEscape(str, i, text);
            // Blanks before an escape stay, and so does an escaped blank.
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingBlanks(text, chopLimit);
            isList = true;
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = text.size();
        } else {
            // A comma gets here only inside quotes. Starting the search behind it takes it as text
            // and makes sure that i moves on.
            qsizetype j = i + 1;
            while (j < str.size() && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',')
                ++j;
            text += fromUtf8(str.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted)
        chopTrailingBlanks(text, chopLimit);
    // No comma follows the last item, so it is added here; "a," gives "a" and an empty item.
    if (isList)
        list.append(text);
    return isList;
}

QStringList splitArguments(const QString& text, qsizetype open)
{
    // open is the index of the opening parenthesis. Two blanks in a row give an empty item, so the
    // callers' count no longer fits and the value stays a string.
    QStringList result;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')')) {
            result.append(item);
        } else if (c == QLatin1Char(' ')) {
            result.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return result;
}

QVariant streamed(const QString& text, qsizetype offset, QDataStream::Version version)
{
    // Each Latin-1 character is one byte of the stream. The closing parenthesis is still among
    // them, but reading ends with the variant before it. The version has to be the one the value
    // was written with.
    QByteArray bytes = QStringView(text).sliced(offset).toLatin1();
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(version);
    QVariant result;
    stream >> result;
    return result;
}

QVariant toVariant(const QString& s)
{
    // Only a leading @ marks a typed value. One that fits no form below, or has the wrong number
    // of arguments, falls through and is returned as text.
    if (!s.startsWith(QLatin1Char('@')))
        return s;
    if (s.endsWith(QLatin1Char(')'))) {
        if (s.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(s).sliced(11).chopped(1).toLatin1();
        if (s.startsWith(QLatin1String("@String(")))
            return QStringView(s).sliced(8).chopped(1).toString();
        if (s.startsWith(QLatin1String("@Variant(")))
            return streamed(s, 9, QDataStream::Qt_4_0);
        if (s.startsWith(QLatin1String("@DateTime(")))
            return streamed(s, 10, QDataStream::Qt_5_6);
        if (s.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 4)
                return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
        } else if (s.startsWith(QLatin1String("@Size("))) {
            const QStringList a = splitArguments(s, 5);
            if (a.size() == 2)
                return QSize(a[0].toInt(), a[1].toInt());
        } else if (s.startsWith(QLatin1String("@Point("))) {
            const QStringList a = splitArguments(s, 6);
            if (a.size() == 2)
                return QPoint(a[0].toInt(), a[1].toInt());
        } else if (s == QLatin1String("@Invalid()")) {
            return {};
        }
    }
    // A doubled @ stands for a text that begins with one: "@@home" gives "@home".
    if (s.startsWith(QLatin1String("@@")))
        return s.sliced(1);
    return s;
}

QVariant listToVariant(const QStringList& items)
{
    QStringList strings = items;
    for (QString& item : strings) {
        if (!item.startsWith(QLatin1Char('@')))
            continue;
        // One typed item turns the whole list into variants. They are made from items, not
        // strings, where earlier items may already have lost their first @.
        if (item.size() < 2 || item.at(1) != QLatin1Char('@')) {
            QVariantList variants;
            for (const QString& each : items)
                variants.append(toVariant(each));
            return variants;
        }
        item.remove(0, 1);
    }
    return strings;
}

void readSection(const QString& section, QByteArrayView data, QVariantMap& values)
{
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        if (line.equals == -1)
            continue;
        const QByteArrayView text = data.sliced(line.start, line.length);
        const qsizetype equals = line.equals - line.start;
        QString key = section;
        appendKey(text.first(equals).trimmed(), key);
        QString single;
        QStringList list;
        // A key that occurs again replaces the earlier value.
        values.insert(key, unescapeValue(text.sliced(equals + 1), single, list) ? listToVariant(list)
                                                                                  : toVariant(single));
    }
}

// What QSettings looks a key up by: no leading, trailing or doubled slashes.
QString normalized(const QString& key)
{
    // "/a//b/" becomes "a/b".
    QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('/'));
}
} // namespace

IniText::Parsed IniText::parse(const QByteArray& text)
{
    Parsed parsed;
    QByteArrayView data(text);
    // A UTF-8 byte order mark would otherwise hide a section header in the first line.
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    // Sections of the same name are one; they are read in the order of their names.
    QMap<QString, QByteArray> sections;
    // Lines before the first header have no section name and so share the body of [General].
    QString current;
    qsizetype currentStart = 0;
    qsizetype pos = 0;
    Line line;
    const auto closeSection = [&](qsizetype end) {
        QByteArray& body = sections[current];
        // The break keeps the last line of one part from running into the first of the next.
        if (!body.isEmpty())
            body.append('\n');
        body += data.sliced(currentStart, end - currentStart);
    };
    while (nextLine(data, pos, line)) {
        const QByteArrayView header = data.sliced(line.start, line.length);
        if (!header.startsWith('['))
            continue;
        closeSection(line.start);
        qsizetype close = header.indexOf(']');
        if (close < 0) {
            parsed.wellFormed = false;
            // The rest of the line then serves as the name, and its keys are still read.
            close = header.size();
        }
        const QByteArrayView name = header.sliced(1, close - 1).trimmed();
        current.clear();
        // Keys under [General] get no prefix. [%General] is a section that really bears that name,
        // so its keys begin with "General/".
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                current = QString::fromLatin1(name.sliced(1));
            else
                appendKey(name, current);
            current += QLatin1Char('/');
        }
        // The body begins behind the header's line, so text after the bracket is ignored.
        currentStart = pos;
    }
    closeSection(data.size());
    QVariantMap raw;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        readSection(it.key(), it.value(), raw);
    // Every key found, with the value QSettings gives for it: none for a key it cannot name.
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        // A key with surplus slashes gets the value of its normalized name: "a//b" that of "a/b",
        // or an invalid one if that key does not occur.
        const QString name = normalized(it.key());
        parsed.values.insert(it.key(), name.isEmpty() ? QVariant() : raw.value(name));
    }
    return parsed;
}
