/*
 * Settles the year first and the Land second, then prints one line per holiday; a bad argument
 * ends the run with the usage status before anything reaches out.
 */
#include "HolidaysCommand.h"

#include "CommandLine.h"
#include "FlexAccount.h"
#include "PublicHolidays.h"

#include <QTextStream>

int HolidaysCommand::run(const QString& yearText, const QString& landText, QTextStream& out, QTextStream& err)
{
    const int year = CommandLine::year(yearText, err);
    if (year == 0)
        return CommandLine::usageError;
    FlexAccount account;
    account.loadSettings();
    QString land = account.settings().land;
    // Only a null text falls back to the configured Land; an empty one is checked like any other
    // code. Trimming and upper case let " by " be looked up as "BY".
    if (!landText.isNull()) {
        land = landText.trimmed().toUpper();
        if (!PublicHolidays::isLandCode(land)) {
            err << tr("stempuhr: Unbekanntes Bundesland: %1 (erlaubt sind %2)")
                       .arg(landText, PublicHolidays::landCodes().join(QLatin1Char(' ')))
                << Qt::endl;
            return CommandLine::usageError;
        }
    }
    for (const PublicHolidays::Holiday& day : PublicHolidays::ofYear(year, land, account.settings().holidayOptions))
        out << day.date.toString(QStringLiteral("dd.MM.yyyy")) << QLatin1Char(' ') << day.name << Qt::endl;
    return 0;
}
