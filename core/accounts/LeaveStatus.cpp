/*
 * Builds the German leave and sickness texts from the finished figures of a LeaveYear. The day
 * counts in them pass through number(), so rounding and the decimal comma are the same in each
 * line.
 */
#include "LeaveStatus.h"

#include "LeaveYear.h"

#include <cmath>

namespace {
QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}
} // namespace

QString LeaveStatus::number(double days)
{
    QString text = QString::number(std::round(days * 100) / 100, 'f', 2);
    // Two decimals are always present here, so the point ends the loop before it reaches zeros of
    // the whole part: "30.00" becomes "30." and then "30", "2.50" becomes "2.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.001 rounds to minus zero and would show its sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString LeaveStatus::days(double days)
{
    return days == 1 ? tr("1 Tag") : tr("%1 Tage").arg(number(days));
}

QString LeaveStatus::leaveLine(const LeaveYear& year)
{
    QString carried;
    if (year.carriedIn > 0) {
        carried = tr(", Rest aus %1 %2").arg(year.year - 1).arg(number(year.carriedIn));
        if (year.carryExpiryPassed && year.carryExpired > 0)
            carried += tr(" (davon %1 verfallen am %2)").arg(number(year.carryExpired), dateText(year.carryExpiry));
        else if (!year.carryExpiryPassed && year.carryExpiry.isValid())
            carried += tr(" (verfällt %1)").arg(dateText(year.carryExpiry));
    }
    // One arg() call fills all six places in a single pass, so inserted text is not searched for
    // place markers again.
    return tr("Urlaub %1: Anspruch %2%3, genommen %4, geplant %5, übrig %6")
        .arg(QString::number(year.year), number(year.entitlement), carried, number(year.taken), number(year.planned),
             number(year.left()));
}

QString LeaveStatus::sickLine(const LeaveYear& year)
{
    return tr("Krank %1: %2").arg(year.year).arg(days(year.sickDays));
}

QString LeaveStatus::leftLine(const LeaveYear& year)
{
    return tr("Urlaub übrig: %1").arg(days(year.left()));
}
