/*
 * Lays out one year of the log as a single PDF. The arguments, the configuration and the log are
 * checked in turn, then the target name, so that the page is only laid out once nothing stands
 * against writing it.
 */
#include "YearCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "OutputTarget.h"
#include "ReportPages.h"
#include "SettingsStore.h"
#include "TimesheetName.h"
#include "YearLog.h"

#include <QTextStream>
#include <QTimeZone>

int YearCommand::run(const QString& yearText, const QString& pdfFile, const Clock& clock, const ReportPages& pages,
                     QTextStream& err)
{
    const int year = CommandLine::year(yearText, err);
    if (year == 0)
        return CommandLine::usageError;
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    SettingsStore store;
    store.load();
    // The zone comes from the given clock rather than from the system, so that times and today's
    // date have one source.
    const QTimeZone zone = clock.currentDateTime().timeZone();
    RegularFile::Status status = RegularFile::Status::Read;
    std::unique_ptr<YearLog> log =
        YearLog::read(config.logFileName, config.separator, config.hoursPerDay, store, zone, &status, year);
    // The status decides whether to go on, not the pointer: a null log that passes here is one not
    // written yet.
    if (!CommandLine::logUsable(status, config.logFileName, err))
        return 1;
    // A log not written yet: the year's page without records.
    if (!log)
        log = YearLog::empty(config.logFileName, config.hoursPerDay, store, zone);
    // The guard is built from the path the log itself reports, in both cases above.
    const OutputTarget guard = OutputTarget::guarding(log->monthLog().path());
    const QString refusal = guard.refusal(pdfFile);
    if (!refusal.isEmpty()) {
        err << QStringLiteral("stempuhr: ") << refusal << Qt::endl;
        return 1;
    }
    const YearSheet sheet = log->sheet(year, clock.currentDate());
    return CommandLine::writeFiles(guard, {{pdfFile, pages.yearPdf(sheet, TimesheetName::read(store))}}, err) ? 0 : 1;
}
