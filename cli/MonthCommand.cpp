/*
 * Makes one month's timesheet, its export or both from the log. It checks the month, reads
 * configuration, settings and log, asks the guard about the target names, and only then builds the
 * sheet and hands the finished bytes to CommandLine::writeFiles(). A failure before that ends the
 * run with no file written: status 2 for the month, 1 for the rest.
 */
#include "MonthCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "FlexSettings.h"
#include "LogRows.h"
#include "MonthCsv.h"
#include "MonthLog.h"
#include "OutputTarget.h"
#include "ReportPages.h"
#include "SettingsStore.h"
#include "TimesheetName.h"

#include <QTextStream>
#include <QTimeZone>

#include <algorithm>

QDate MonthCommand::parseMonth(const QString& text)
{
    // "MM.JJJJ" read by hand: a pattern would be compiled for this one look at every run.
    const auto digitsAt = [&text](std::initializer_list<int> positions) {
        return std::all_of(positions.begin(), positions.end(), [&text](int at) {
            return text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
        });
    };
    // The size is tested first because at() must not reach beyond the text. "3.2025" fails here;
    // "13.2025" passes and becomes an invalid date in the QDate below.
    if (text.size() != 7 || text.at(2) != QLatin1Char('.') || !digitsAt({0, 1, 3, 4, 5, 6}))
        return QDate();
    return QDate(text.mid(3).toInt(), text.left(2).toInt(), 1);
}

int MonthCommand::run(const QString& month, const QString& pdfFile, const QString& csvFile, const Clock& clock,
                      const ReportPages* pages, QTextStream& err)
{
    const QDate first = parseMonth(month);
    if (!first.isValid()) {
        err << tr("stempuhr: Ungültiger Monat: %1 (erwartet MM.JJJJ, zum Beispiel 03.2025)").arg(month) << Qt::endl;
        return 2;
    }
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    SettingsStore store;
    store.load();
    const FlexSettings settings = FlexSettings::fromStore(store);
    const QTimeZone zone = clock.currentDateTime().timeZone();
    RegularFile::Status status = RegularFile::Status::Read;
    // The range covers the whole month: 1 February 2025 plus a month less a day ends it on 28
    // February.
    std::unique_ptr<MonthLog> log = MonthLog::read(config.logFileName, config.separator, config.hoursPerDay, settings,
                                                   zone, &status, {first, first.addMonths(1).addDays(-1)});
    if (!CommandLine::logUsable(status, config.logFileName, err))
        return 1;
    // A log not written yet: the month's page without records.
    if (!log)
        log = std::make_unique<MonthLog>(config.logFileName, std::make_shared<const LogRows>(), config.hoursPerDay,
                                         settings, zone);
    QStringList targets{pdfFile, csvFile};
    // An output not asked for has an empty name and must not reach the guard as a target.
    targets.removeAll(QString());
    const OutputTarget guard = OutputTarget::guarding(log->path());
    const QString refusal = guard.refusal(targets);
    if (!refusal.isEmpty()) {
        err << QStringLiteral("stempuhr: ") << refusal << Qt::endl;
        return 1;
    }
    // The records' export shows no findings: the law check runs for the page alone.
    const MonthSheet sheet =
        pdfFile.isEmpty() ? log->markedSheet(first, clock.currentDate()) : log->sheet(first, clock.currentDate());
    // Both outputs are complete in memory before writeFiles() starts, so that it can write all or
    // none. pages is touched only when a PDF is asked for, as it may be null otherwise.
    QList<std::pair<QString, QByteArray>> outputs;
    if (!pdfFile.isEmpty())
        outputs.append({pdfFile, pages->monthPdf(sheet, TimesheetName::read(store))});
    if (!csvFile.isEmpty())
        outputs.append({csvFile, MonthCsv::encode(sheet, config.separator)});
    return CommandLine::writeFiles(guard, outputs, err) ? 0 : 1;
}
