/*
 * Converts between overtime texts and whole minutes, and adds two texts by way of their minutes.
 * Reading takes hours and minutes as absolute values and applies the sign once at the end, so that
 * "-0:30" keeps its minus although its hours are zero.
 */
#include "TimeStrings.h"

#include <QVarLengthArray>

#include <limits>

namespace {
// A decimal number with optional white space around it and an optional sign. Anything else, and a
// number outside the 32-bit range, reads as 0. Returns the absolute value.
qint64 partValue(QStringView part)
{
    part = part.trimmed();
    bool negative = false;
    if (!part.isEmpty() && (part.front() == u'+' || part.front() == u'-')) {
        negative = part.front() == u'-';
        part = part.mid(1);
    }
    if (part.isEmpty())
        return 0;
    // The negative side reaches one further, to 2147483648. Checking after each digit keeps the
    // 64-bit value from overflowing on a long text.
    const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min()) : std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return 0;
    }
    return value;
}
} // namespace

qint64 timeTextMinutes(QStringView text)
{
    QVarLengthArray<QChar, 32> kept;
    for (const QChar c : text) {
        if (c != u' ')
            kept.append(c);
    }
    const QStringView t(kept.constData(), kept.size());
    const qsizetype colon = t.indexOf(u':');
    const QStringView hours = colon < 0 ? t : t.left(colon);
    // Without a colon the first two characters count as minutes too: "12" gives 60 * 12 + 12 =
    // 732.
    const QStringView minutes = colon < 0 ? t.left(2) : t.mid(colon + 1, 2);
    const qint64 value = 60 * partValue(hours) + partValue(minutes);
    return !t.isEmpty() && t.front() == u'-' ? -value : value;
}

QString minutesToTimeText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = qAbs(minutes - 60 * hours);
    // The sign comes from the minutes, since -30 / 60 is 0 and would lose it.
    QString text = minutes < 0 ? QStringLiteral("-") : QString();
    text += QString::number(qAbs(hours));
    text += rest < 10 ? QStringLiteral(":0") : QStringLiteral(":");
    text += QString::number(rest);
    return text;
}

QString addTimeStrings(QString first, QString second)
{
    return minutesToTimeText(timeTextMinutes(first) + timeTextMinutes(second));
}
