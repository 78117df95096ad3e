#include "WeekCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "RecordedDay.h"
#include "WorkClock.h"

#include <QTextStream>
#include <QTimeZone>

int WeekCommand::run(const Clock& clock, QTextStream& out, QTextStream& err)
{
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    FlexAccount account;
    if (account.loadSettings() == SettingsStore::Status::Broken) {
        err << tr("stempuhr: Einstellungen nicht lesbar (%1): Wochenplan aus, Übertrag 0.").arg(account.settingsPath())
            << Qt::endl;
    }
    // Only the log's end is read; one byte of it tells a log that is there but cannot be read.
    QByteArray probe;
    if (!CommandLine::logUsable(RegularFile::readTail(config.logFileName, 1, probe), config.logFileName, err))
        return 1;
    const FlexSettings& settings = account.settings();
    const QDateTime now = clock.currentDateTime();
    WorkClock day(clock, config.hoursPerDay);
    const bool running = CommandLine::measureRunningDay(day, config, settings, clock);
    const QDateTime arrival = running && day.arrivalMoment().isValid() ? day.arrivalMoment() : now;
    const QDate today = settings.dayRule().dayOfArrival(arrival.date(), arrival.time());
    WeekSummary week =
        RecordedDay::week(config.logFileName, config.separator, settings, config.hoursPerDay, today, now.timeZone());
    if (running)
        week.setRunningDay(today, day.dayUntil(day.stintMinutes()), day.target());
    out << week.commandWeekLine() << Qt::endl << week.commandTodayLine() << Qt::endl;
    return 0;
}
