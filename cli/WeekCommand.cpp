#include "WeekCommand.h"

#include "Clock.h"
#include "CommandLine.h"
#include "Configuration.h"
#include "FlexAccount.h"
#include "RecordedDay.h"
#include "RunningDay.h"
#include "WorkClock.h"

#include <QTextStream>
#include <QTimeZone>

int WeekCommand::run(const Clock& clock, QTextStream& out, QTextStream& err)
{
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    FlexAccount account;
    CommandLine::loadAccountSettings(account, err);
    // Only the log's end is read; one byte of it tells a log that is there but cannot be read.
    QByteArray probe;
    if (!CommandLine::logUsable(RegularFile::readTail(config.logFileName, 1, probe), config.logFileName, err))
        return 1;
    const FlexSettings& settings = account.settings();
    const QDateTime now = clock.currentDateTime();
    WorkClock day(clock, config.hoursPerDay);
    QDateTime end;
    const bool running = CommandLine::measureRunningDay(day, end, config, settings, clock);
    // The running day's day as its earlier records are found: on the wall clock of now.
    const QDateTime arrival =
        running && day.arrivalMoment().isValid() ? RunningDay::inZoneOf(day.arrivalMoment(), now) : now;
    const QDate today = settings.dayRule().dayOfArrival(arrival.date(), arrival.time());
    WeekSummary week =
        RecordedDay::week(config.logFileName, config.separator, settings, config.hoursPerDay, today, now.timeZone());
    if (running)
        week.setRunningDay(today, day.dayUntil(day.stintMinutesUntil(end)), day.target());
    out << week.commandWeekLine() << Qt::endl << week.commandTodayLine() << Qt::endl;
    return 0;
}
