/*
 * Turns typed settings into usable values and decides what replaces a bad one. Hours texts pass
 * through parsedHours() and inDayRange(), so that the strict reader dayHours(), the two readers
 * with defaults and isUsableHours() agree on what a number is and which range holds.
 */
#include "SettingsCheck.h"

#include "PublicHolidays.h"
#include "TimeStrings.h"

#include <cmath>
#include <limits>

namespace {
// In single precision, so that 7.6 gives 455 minutes as it always has; a number beyond the float
// range (1e308) is still a number, only an absurd one.
double parsedHours(const QString& text, bool* ok)
{
    // Works on a copy, since replace() changes the string in place.
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
    return std::fabs(value) <= double(std::numeric_limits<float>::max()) ? double(float(value)) : value;
}

bool inDayRange(double hours)
{
    return std::isfinite(hours) && hours >= 0 && hours <= SettingsCheck::longestDayHours;
}

double checkedMinutes(const QString& text, double defaultHours)
{
    bool ok = false;
    const double hours = parsedHours(text, &ok);
    if (!ok)
        return 0;
    // As a target, "25" gives 7.5 * 60 = 450 minutes, while "abc" has already returned 0.
    return (inDayRange(hours) ? hours : defaultHours) * 60;
}
} // namespace

std::optional<double> SettingsCheck::dayHours(const QString& text)
{
    bool ok = false;
    const double hours = parsedHours(text, &ok);
    if (!ok || !inDayRange(hours))
        return std::nullopt;
    return hours;
}

double SettingsCheck::targetMinutes(const QString& hours)
{
    return checkedMinutes(hours, defaultTargetHours);
}

double SettingsCheck::autoStopMinutes(const QString& hours)
{
    return checkedMinutes(hours, defaultAutoStopHours);
}

bool SettingsCheck::isUsableHours(const QString& hours)
{
    bool ok = false;
    const double value = parsedHours(hours, &ok);
    // A text that is no number passes, because checkedMinutes() counts it as 0 and puts no default
    // in its place.
    return !ok || inDayRange(value);
}

bool SettingsCheck::isOpeningMinutes(qint64 minutes)
{
    return minutes >= -largestOpeningMinutes && minutes <= largestOpeningMinutes;
}

qint64 SettingsCheck::balanceMinutes(const QString& text)
{
    // "-5" becomes "-5:00" and gives -300 minutes.
    return timeTextMinutes(text.contains(QLatin1Char(':')) ? text : text + QStringLiteral(":00"));
}

bool SettingsCheck::isLand(const QString& code)
{
    return code.isEmpty() || PublicHolidays::isLandCode(code);
}

QString SettingsCheck::wrongValueLine(const QString& name, const QString& text, const QString& range,
                                      const QString& applies)
{
    return tr("%1: \"%2\" ist ungültig (erlaubt: %3); es gilt %4.").arg(name, text, range, applies);
}

QString SettingsCheck::hoursRange()
{
    return tr("0 bis 24 Stunden");
}
