#include "YearCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "OutputTarget.h"
#include "SettingsStore.h"
#include "TimesheetName.h"
#include "YearDocument.h"
#include "YearLog.h"

#include <QTextStream>

int YearCommand::run(const QString& yearText, const QString& pdfFile, const Clock& clock, QTextStream& err)
{
    const int year = CommandLine::year(yearText, err);
    if (year == 0)
        return CommandLine::usageError;
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    SettingsStore store;
    store.load();
    const std::unique_ptr<YearLog> log = YearLog::read(config.logFileName, config.separator, config.hoursPerDay, store,
                                                       clock.currentDateTime().timeZone());
    if (!log) {
        err << tr("stempuhr: Protokolldatei nicht lesbar: %1").arg(config.logFileName) << Qt::endl;
        return 1;
    }
    const QString refusal = OutputTarget::guarding(log->monthLog().path()).refusal(pdfFile);
    if (!refusal.isEmpty()) {
        err << QStringLiteral("stempuhr: ") << refusal << Qt::endl;
        return 1;
    }
    const YearSheet sheet = log->sheet(year, clock.currentDate());
    return CommandLine::writeFile(pdfFile, YearDocument::pdf(sheet, TimesheetName::read(store)), err) ? 0 : 1;
}
