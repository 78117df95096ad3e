/*
 * Turns a finding into one line of German text and joins the lines of one date, with the space
 * after each paragraph sign made non-breaking for display.
 */
#include "LawFinding.h"

#include <QLocale>

QString LawFinding::line() const
{
    // The short German name can end in a dot, as in "Do."; it is cut so that the brackets hold
    // "(Do)".
    QString weekday = QLocale(QLocale::German).standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (weekday.endsWith(QLatin1Char('.')))
        weekday.chop(1);
    return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + weekday + QStringLiteral(") ") +
           paragraph + QStringLiteral(": ") + text;
}

QString LawFinding::shown(const QString& text)
{
    QString result = text;
    return result.replace(QStringLiteral("§ "), QStringLiteral("§\u00A0"));
}

QString LawFinding::shownLinesOn(const QList<LawFinding>& findings, const QDate& date)
{
    QStringList lines;
    for (const LawFinding& finding : findings) {
        if (finding.date == date)
            lines << finding.shownLine();
    }
    return lines.join(QLatin1Char('\n'));
}
