/*
 * Turns the given period into a first and a last day, reads configuration and settings, then the
 * log's rows, and prints what the law check finds in them. The configuration has to come first
 * because it names the log file and its separator, and the settings supply the day rule used for
 * the index and for the check.
 */
#include "CheckCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "ConflictMerge.h"
#include "FlexSettings.h"
#include "LawCheck.h"
#include "LogRows.h"
#include "MonthCommand.h"
#include "SettingsStore.h"

#include <QRegularExpression>
#include <QTextStream>
#include <QTimeZone>

int CheckCommand::run(const QString& period, const Clock& clock, QTextStream& out, QTextStream& err)
{
    QDate from = MonthCommand::parseMonth(period);
    // The month's last day is the day before the next month's first: 03.2025 gives 01.04.2025 less
    // one day, 31.03.2025.
    QDate to = from.isValid() ? from.addMonths(1).addDays(-1) : QDate();
    static const QRegularExpression yearPattern(QStringLiteral("^\\d{4}$"));
    if (yearPattern.match(period).hasMatch()) {
        // A year the holiday calendar does not know is said as the other queries say it.
        const int year = CommandLine::year(period, err);
        if (year == 0)
            return CommandLine::usageError;
        from = QDate(year, 1, 1);
        to = QDate(year, 12, 31);
    } else if (!from.isValid() || !PublicHolidays::knowsYear(from.year())) {
        err << tr("stempuhr: Ungültiger Zeitraum: %1 (erwartet MM.JJJJ oder JJJJ, zum Beispiel 03.2025 oder 2025)")
                   .arg(period)
            << Qt::endl;
        return CommandLine::usageError;
    }
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    SettingsStore store;
    store.load();
    const FlexSettings settings = FlexSettings::fromStore(store);
    RegularFile::Status status = RegularFile::Status::Read;
    LogRows rows;
    ConflictMerge::read(config.logFileName, config.separator, settings, rows, &status);
    if (!CommandLine::logUsable(status, config.logFileName, err))
        return 1;
    // The index covers the days the check needs for this period, first to last, while the findings
    // are asked for from and to alone.
    const auto [first, last] = LawCheck::daysNeeded(from, to);
    const DayIndex index = DayIndex::of(rows, settings.dayRule(), first, last);
    const LawCheck check(rows, index, settings.dayRule(), clock.currentDateTime().timeZone(), settings.lawSettings());
    for (const LawFinding& finding : check.findings(from, to, clock.currentDate()))
        out << finding.line() << Qt::endl;
    // Findings do not change the exit status here, unlike in ChangesCheckCommand, which returns 1
    // for them.
    return 0;
}
