// The printed pages alone, from a log read once: the year on one page and a month's timesheet, each
// rendered into a PDF in memory many times, and the median printed. What the command line adds
// around them (reading the log, the account, writing the file) is bench_queries' part.

#include "Bench.h"
#include "BenchHome.h"
#include "BenchLog.h"
#include "SettingsStore.h"
#include "TimesheetDocument.h"
#include "YearDocument.h"
#include "YearLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTimeZone>

#include <cstdio>
#include <functional>
#include <vector>

namespace {
const int runs =
    qEnvironmentVariableIsSet("STEMPUHR_BENCH_RUNS") ? qEnvironmentVariableIntValue("STEMPUHR_BENCH_RUNS") : 31;
// Two years: the shown year's every month holds days of each kind the generator writes.
const int records = 600;

// The median milliseconds of one rendering, and its size, so that an empty result shows.
double medianMilliseconds(const std::function<QByteArray()>& render, qsizetype* size)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray pdf = render();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        *size = pdf.size();
    }
    return Bench::median(times);
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QGuiApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid())
        return 1;
    const QString fileName = home.filePath(QStringLiteral("times.csv"));
    if (!home.writeFile(QStringLiteral("times.csv"), BenchLog::generate(records).text))
        return 1;

    SettingsStore store;
    store.load();
    const auto log =
        YearLog::read(fileName, QStringLiteral(";"), QStringLiteral("7.5"), store, QTimeZone::systemTimeZone());
    if (!log)
        return 1;
    const QDate today(2026, 11, 15);
    const YearSheet year = log->sheet(today.year(), today);
    const MonthSheet month = log->monthLog().sheet(QDate(today.year(), today.month(), 1), today);

    // The first rendering loads the fonts, as the command line's one page does; the others are what
    // a page costs.
    QElapsedTimer first;
    first.start();
    YearDocument::pdf(year, QStringLiteral("Bench"));
    std::printf("%d records, the year page first: %.2f ms\n", records, double(first.nsecsElapsed()) / 1e6);
    std::printf("then the median of %d renderings into a PDF in memory\n", runs);
    qsizetype size = 0;
    const double yearMs = medianMilliseconds([&] { return YearDocument::pdf(year, QStringLiteral("Bench")); }, &size);
    std::printf("year page %d:        %7.2f ms, PDF %5lld KB\n", year.year(), yearMs, qint64(size / 1024));
    const double monthMs =
        medianMilliseconds([&] { return TimesheetDocument::pdf(month, QStringLiteral("Bench")); }, &size);
    std::printf("timesheet %s:   %7.2f ms, PDF %5lld KB\n", qPrintable(month.title()), monthMs, qint64(size / 1024));
    return 0;
}
