/*
 * Writes a finding as one line of date, German weekday, paragraph and text.
 */
#include "LawFinding.h"

#include <QLocale>

QString LawFinding::line() const
{
    QString weekday = QLocale(QLocale::German).standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (weekday.endsWith(QLatin1Char('.')))
        weekday.chop(1);
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + weekday + QStringLiteral(") ") +
           paragraph + QStringLiteral(": ") + text;
}

QString LawFinding::shown(const QString& text)
{
    // The no-break space keeps the sign and its number together when the text wraps.
    QString result = text;
    return result.replace(QStringLiteral("§ "), QStringLiteral("§\u00A0"));
}
