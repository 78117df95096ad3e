// Loads, sums, shows and saves a generated log of many years in the log table, and compares the load
// with just reading and splitting the file's lines. Prints the times and the resident memory.

#include "Bench.h"
#include "BenchHome.h"
#include "LogRecord.h"
#include "ReasonPrompt.h"
#include "StatTable.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {
// Each timed step is repeated this often and reported as the median; an odd number makes that a
// measured value.
const int runs = 5;
// Global because a Qt message handler is a plain function and cannot carry state of its own.
int traceLines = 0;

// The save traces every line it writes; counting them keeps the terminal readable.
void countTraces(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++traceLines;
}

// Writes one record for each calendar day from 1970 on. The fixed seed gives the same times and
// overtimes in every run, so results stay comparable. Returns false when the file cannot be opened
// or takes fewer bytes than were built.
bool writeLog(const QString& fileName, int records)
{
    QRandomGenerator random(2004);
    const QString separator = QStringLiteral(";");
    // The texts take turns: the third holds the separator itself and the fourth is empty, so both
    // cases occur once in every five records.
    const QStringList jobs = {QStringLiteral("Schwer gearbeitet..."), QStringLiteral("Meeting mit Kunde"),
                              QStringLiteral("Fehler gesucht; gefunden"), QString(), QStringLiteral("Dokumentation")};
    QByteArray content;
    QDate date(1970, 1, 1);
    for (int i = 0; i < records; ++i) {
        // Coming lies between 7:00:00 and 8:59:59, overtime between -180 and 239 minutes. With the
        // 27000 seconds (7.5 hours) of a normal day, the latest going is 20:28:59, so no record
        // runs past midnight.
        const int come = 7 * 3600 + int(random.bounded(7200));
        const int overtime = int(random.bounded(-180, 240));
        // The sign is written separately because the whole hours may be 0: -30 minutes become
        // "-0:30", and -75 become "-1:15".
        const QStringList fields = {
            date.toString(QStringLiteral("dd.MM.yyyy (ddd)")),
            QTime::fromMSecsSinceStartOfDay(come * 1000).toString(QStringLiteral("hh:mm:ss")),
            QTime::fromMSecsSinceStartOfDay((come + 27000 + overtime * 60) * 1000).toString(QStringLiteral("hh:mm:ss")),
            (overtime < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(qAbs(overtime) / 60) +
                QStringLiteral(":") + QStringLiteral("%1").arg(qAbs(overtime) % 60, 2, 10, QLatin1Char('0')),
            jobs.at(i % jobs.size())};
        content += (LogRecord::join(fields, separator) + QLatin1Char('\n')).toLatin1();
        date = date.addDays(1);
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Reading the file and splitting its lines into fields, the least any loader has to do.
qsizetype readAndSplit(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened counts as 0 fields.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Cuts at every semicolon, even one inside a job text, and the line break at the end of the
    // file adds one empty line. The sum is thus no exact field count; it only gives the loop a
    // result.
    qsizetype fields = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        fields += QString::fromLatin1(line).split(QLatin1Char(';')).size();
    return fields;
}

// prepare runs before each timed run, outside the time.
double milliseconds(const std::function<void()>& work, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(times);
}

// Resident set size and its peak in MiB, from the kernel's status of this process, after the heap
// has handed freed memory back.
QString memory()
{
    // Without this, freed memory still held by the allocator would count as resident.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    QString rss;
    QString peak;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // simplified() turns the padding into single spaces, so the number is always the second
        // part. The kernel gives it in kB: 123456 becomes "120.6". The peak covers the whole life
        // of the process, including earlier measurements.
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts.first() == "VmRSS:")
            rss = QString::number(parts.at(1).toDouble() / 1024, 'f', 1);
        if (parts.size() >= 2 && parts.first() == "VmHWM:")
            peak = QString::number(parts.at(1).toDouble() / 1024, 'f', 1);
    }
    return QStringLiteral("%1 MiB resident, %2 MiB peak").arg(rss, peak);
}

void measure(QApplication& app, const QString& fileName, int records)
{
    if (!writeLog(fileName, records)) {
        std::printf("cannot write %s\n", qPrintable(fileName));
        return;
    }
    std::printf("\n%d records, %lld bytes\n", records, static_cast<long long>(QFile(fileName).size()));
    std::printf("  before loading:         %s\n", qPrintable(memory()));

    const double baseline = milliseconds([&] { readAndSplit(fileName); });
    std::printf("  read and split lines:   %8.1f ms\n", baseline);

    StatTable table;
    table.setFileName(fileName);
    bool loaded = true;
    const double load = milliseconds([&] { loaded = loaded && table.loadFromFile(); });
    std::printf("  load + sum:             %8.1f ms (%.1f x reading and splitting)%s\n", load, load / baseline,
                loaded ? "" : " FAILED");
    const double sum = milliseconds([&] { table.calcSumOfOverTime(); });
    std::printf("  sum alone:              %8.1f ms (%s)\n", sum, qPrintable(table.LineEditOverTimes->text()));

    QElapsedTimer shown;
    shown.start();
    table.show();
    app.processEvents();
    std::printf("  first show:             %8.1f ms\n", double(shown.nsecsElapsed()) / 1e6);
    std::printf("  loaded and shown:       %s\n", qPrintable(memory()));

    traceLines = 0;
    bool saved = true;
    // A save closes the table, which then lets its rows go: each save starts from the file shown anew.
    const double save = milliseconds([&] { saved = saved && table.saveToFile(); },
                                     [&] {
                                         saved = saved && table.loadFromFile();
                                         table.show();
                                     });
    std::printf("  save (%d traced lines): %8.1f ms (%.1f x reading and splitting)%s\n", traceLines / runs, save,
                save / baseline, saved ? "" : " FAILED");
    std::printf("  after saving:           %s\n", qPrintable(memory()));
}
} // namespace

int main(int argc, char** argv)
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    qInstallMessageHandler(countTraces);
    // A save that rewrites earlier days asks for a reason; the benchmark gives none instead of waiting.
    ReasonPrompt::setHandler([](const QString&) { return std::optional<QString>(QString()); });
    const BenchHome home;
    if (!home.isValid()) {
        std::printf("no temporary directory\n");
        return 1;
    }
    std::printf("median of %d runs each\n", runs);
    measure(app, home.filePath(QStringLiteral("times.csv")), 100000);
    measure(app, home.filePath(QStringLiteral("export.csv")), 1000000);
    return 0;
}
