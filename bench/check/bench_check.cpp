// The law check over ten years of a log of about 25,000 records: "stempuhr --pruefen" for a month
// and for a year as the command line runs it (configuration, settings, log read, check), within
// 200 ms; and the month view opened with its check, against the same view without the check's
// share of the work (the check alone timed on the same log), within 1.2 times; and the year's share.

#include "Bench.h"
#include "BenchHome.h"
#include "CommandLine.h"
#include "FlexSettings.h"
#include "LawCheck.h"
#include "LogFile.h"
#include "LogRecord.h"
#include "LogRows.h"
#include "MonthWindow.h"
#include "SystemClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimeZone>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
// An upper limit: the generator stops there, though the random absences may end the ten years a
// little below it.
const int records = 25000;
const int years = 10;
// Odd, so that the median is one of the measured times: the fifth of nine once they are sorted.
const int runs = 9;

void ignoreTraces(QtMsgType, const QMessageLogContext&, const QString&) {}

// Takes seconds after midnight, which must stay below 86400: beyond that the QTime is invalid and
// its text empty. 28800 gives "08:00:00".
QString timeText(int seconds)
{
    return QTime::fromMSecsSinceStartOfDay(seconds * 1000).toString(QStringLiteral("hh:mm:ss"));
}

// Ten years up to yesterday: working days cut into several stints (a record per task), with
// breaks, now and then a Saturday, a late evening, a day of leave or of sickness.
bool writeLog(const QString& fileName)
{
    // The fixed seed repeats the same draws on every run, but the dates move with the current day,
    // so the logs of two different days are not identical.
    QRandomGenerator random(2004);
    const QLocale german(QLocale::German);
    const QString separator = QStringLiteral(";");
    const QDate last = QDate::currentDate().addDays(-1);
    const QDate first = last.addYears(-years);
    int days = 0;
    for (QDate date = first; date <= last; date = date.addDays(1))
        days += date.dayOfWeek() <= 5 ? 1 : 0;
    // Ten years hold about 2,609 working days, which makes some 9.6 records a day.
    const double perDay = double(records) / days;
    QByteArray content;
    auto line = [&](const QDate& date, const QString& come, const QString& go, const QString& job) {
        content +=
            (LogRecord::join({LogRecord::dateText(date, german), come, go, QStringLiteral("+0:00"), job}, separator) +
             QLatin1Char('\n'))
                .toLatin1();
    };
    int written = 0;
    for (QDate date = first; date <= last && written < records; date = date.addDays(1)) {
        const bool saturday = date.dayOfWeek() == 6 && random.bounded(12) == 0;
        if (date.dayOfWeek() > 5 && !saturday)
            continue;
        // One day in twenty is an absence, a third of those sickness. It is a single record
        // without times and counts as one towards the limit.
        if (random.bounded(20) == 0) {
            line(date, {}, {}, random.bounded(3) == 0 ? QStringLiteral("Krank") : QStringLiteral("Urlaub"));
            ++written;
            continue;
        }
        // With 9.6 a day the sum lies between 8.6 and 11.6 and is cut to 8 to 11 stints. The draw
        // of 0 to 3 less 1 makes up for the cutting, so the average stays at 9.6.
        const int stints = std::max(1, int(perDay + random.bounded(3.0) - 1.0));
        int at = 7 * 3600 + int(random.bounded(5400));
        const int dayLength = (random.bounded(30) == 0 ? 11 : 8) * 3600 + int(random.bounded(3600));
        for (int stint = 0; stint < stints && written < records; ++stint, ++written) {
            const int length = dayLength / stints;
            // The cap keeps the end within the day, as timeText needs.
            line(date, timeText(at), timeText(std::min(at + length, 24 * 3600 - 1)), QStringLiteral("Projekt"));
            // Half an hour's break follows the middle stint, the fifth of nine; the other gaps
            // stay under ten minutes.
            at += length + (stint == stints / 2 ? 1800 : int(random.bounded(600)));
        }
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(timed(work));
    return Bench::median(times);
}

// Runs the command line inside this process, so no process start is timed. The output is collected
// in strings, and lines receives its number of newlines; the error text is dropped.
int query(const QStringList& arguments, const Clock& clock, int* lines)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status =
        CommandLine::run(QStringList{QStringLiteral("stempuhr")} + arguments, clock, outStream, errStream, nullptr);
    outStream.flush();
    *lines = int(out.count(QLatin1Char('\n')));
    return status;
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid() || !home.writeConfiguration("10.0", "0"))
        return 1;
    // The name must be the one writeConfiguration puts into the configuration, since the queries
    // find the log through that and not through this path.
    const QString log = home.filePath(QStringLiteral("times.csv"));
    if (!writeLog(log))
        return 1;
    // Traces would otherwise be written out during the timed runs and add to them.
    qInstallMessageHandler(ignoreTraces);
    const SystemClock clock;
    const QDate today = clock.currentDate();
    // Last year and last month lie wholly inside the log, which ends yesterday. In March 2026 they
    // are "2025" and "02.2026".
    const QString year = QString::number(today.year() - 1);
    const QString month = today.addMonths(-1).toString(QStringLiteral("MM.yyyy"));

    int yearLines = 0;
    int monthLines = 0;
    const double yearQuery = median([&] { query({QStringLiteral("--pruefen"), year}, clock, &yearLines); });
    const double monthQuery = median([&] { query({QStringLiteral("--pruefen"), month}, clock, &monthLines); });

    LogRows rows;
    // Loaded once and outside the timing, so the checks below measure filing and findings without
    // the reading.
    if (!LogFile().load(log, QStringLiteral(";"), rows))
        return 1;
    const QTimeZone zone = clock.currentDateTime().timeZone();
    const FlexSettings settings;
    // The check of a period from the log in memory: its days filed, then its findings.
    const auto checked = [&](const QDate& from, const QDate& to) {
        // The days to file are derived from the period and may differ from it, so the index is
        // built for first to last while the findings are asked for from and to.
        const auto [first, last] = LawCheck::daysNeeded(from, to);
        const DayIndex index = DayIndex::of(rows, settings.dayRule(), first, last);
        const LawCheck check(rows, index, settings.dayRule(), zone, settings.lawSettings());
        return int(check.findings(from, to, today).size());
    };
    int allFindings = 0;
    const double wholeLog = median([&] { allFindings = checked(today.addYears(-years), today); });
    // The month so far, from its first day to today; this is the share taken off the view's time
    // below.
    const double monthCheck = median([&] { checked(QDate(today.year(), today.month(), 1), today); });
    const double yearCheck = median([&] { checked(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)); });
    // Each run builds a new window, so its construction and destruction are timed as well.
    // processEvents handles what show() left in the event queue.
    const double view = median([&] {
        MonthWindow window(clock);
        window.open(log, QStringLiteral(";"), QStringLiteral("7.5"));
        window.show();
        QApplication::processEvents();
    });

    std::printf("%d records over %d years, median of %d runs\n", rows.rowCount(), years, runs);
    std::printf("--pruefen %s (%d findings):              %8.1f ms\n", qPrintable(year), yearLines, yearQuery);
    std::printf("--pruefen %s (%d findings):           %8.1f ms\n", qPrintable(month), monthLines, monthQuery);
    std::printf("check of all ten years, log in memory (%d findings): %8.1f ms\n", allFindings, wholeLog);
    std::printf("month view with its check (open + show):  %8.1f ms\n", view);
    std::printf("the check's share (filing + the month):   %8.1f ms\n", monthCheck);
    // The view without its check is never run but worked out by subtraction: a view of 60 ms with
    // a check of 6 ms gives 60 / 54 = 1.11.
    std::printf("ratio with / without the check:           %8.2f\n", view / (view - monthCheck));
    std::printf("the year view's share (filing + the year): %8.1f ms\n", yearCheck);
    return 0;
}
