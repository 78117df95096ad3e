// Writes the PDF timesheet of a month whose notes (the job field) hold much text: one note in
// words, one unbroken word, and the text spread over every day, at 300 KB, 600 KB and 1 MB, and
// prints the time of each (reading the log, the month's rows and the PDF) and what doubling costs.

#include "Bench.h"
#include "BenchHome.h"
#include "FlexSettings.h"
#include "MonthLog.h"
#include "TimesheetDocument.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTimeZone>

#include <cstdio>
#include <vector>

namespace {
// Enough for a steady figure; STEMPUHR_BENCH_RUNS=1 for a quick look.
const int runs =
    qEnvironmentVariableIsSet("STEMPUHR_BENCH_RUNS") ? qEnvironmentVariableIntValue("STEMPUHR_BENCH_RUNS") : 3;
const QDate month(2025, 3, 1);

QByteArray wordsOf(qsizetype size)
{
    QByteArray text;
    text.reserve(size);
    while (text.size() < size)
        text += "Arbeit ";
    text.truncate(size);
    return text;
}

QByteArray record(int day, const QByteArray& note)
{
    return QDate(month.year(), month.month(), day).toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
           " (Mo);08:00:00;16:30:00;+1:00;" + note + "\n";
}

enum class Spread { OneNote, EveryDay, ManyRecords };

// The text in one note on the 3rd, spread over the notes of the month's 31 days, or over records of
// 100 characters each, all on the 3rd.
QByteArray logOf(const QByteArray& text, Spread spread)
{
    if (spread == Spread::OneNote)
        return record(3, text);
    QByteArray log;
    const qsizetype part = spread == Spread::EveryDay ? text.size() / 31 : 100;
    for (qsizetype at = 0, day = 1; at + part <= text.size(); at += part, ++day)
        log += record(spread == Spread::EveryDay ? int(day) : 3, text.mid(at, part));
    return log;
}

double pdfMilliseconds(const QString& fileName, QByteArray* pdf)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto log = MonthLog::read(fileName, QStringLiteral(";"), QStringLiteral("7.5"), FlexSettings(),
                                        QTimeZone::systemTimeZone());
        *pdf = TimesheetDocument::pdf(log->sheet(month, month.addMonths(1)), QStringLiteral("Bench"));
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(times);
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    // Each line as soon as it is measured: the slow cases take long.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QGuiApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid())
        return 1;
    const QString fileName = home.filePath(QStringLiteral("times.csv"));
    struct Case {
        const char* name;
        bool words;
        Spread spread;
    };
    const Case cases[] = {{"one note in words", true, Spread::OneNote},
                          {"one unbroken word", false, Spread::OneNote},
                          {"in words over 31 days", true, Spread::EveryDay},
                          {"records of 100 on a day", true, Spread::ManyRecords}};
    std::printf("PDF timesheet of a month, median of %d runs (log read, rows, PDF)\n", runs);
    for (const Case& c : cases) {
        double previous = 0;
        for (const qsizetype size : {300 * 1024, 600 * 1024, 1024 * 1024}) {
            const QByteArray text = c.words ? wordsOf(size) : QByteArray(size, 'x');
            QFile file(fileName);
            if (!file.open(QIODevice::WriteOnly) || file.write(logOf(text, c.spread)) < 0)
                return 1;
            file.close();
            QByteArray pdf;
            const double ms = pdfMilliseconds(fileName, &pdf);
            std::printf("%-23s %5lld KB: %8.1f ms, PDF %6lld KB", c.name, qint64(size / 1024), ms,
                        qint64(pdf.size() / 1024));
            if (size == 600 * 1024)
                std::printf(", twice the notes: %.2fx the time", ms / previous);
            std::printf("\n");
            previous = ms;
        }
    }
    return 0;
}
