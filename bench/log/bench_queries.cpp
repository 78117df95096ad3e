// Reports what the command line's answers cost as the log grows, each a process of its own: the
// account (--saldo) alone and beside a conflict copy that differs from the log in its last 100
// records, a month's records (--monat --csv) and a year on one page (--jahr --pdf). Time is the
// median wall time of 21 runs at 10^4 records, of 9 and 5 at the larger sizes; memory the largest
// peak resident size among them. Logs of 10^4 and 10^5 records, and 10^6 with --large; the reports
// ask for the log's last month and year, at most December 2026. --binary PATH measures another
// build of the program. With Timewarrior installed, its export of the same month and its summary
// of the same year run on the same stints beside them.
#include "Bench.h"
#include "BenchHome.h"
#include "BenchLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr int copyDifference = 100;

struct Run {
    double ms = 0;
    double peakMiB = 0;
};

// One run of the program with these arguments, its output to a file of the home.
Run runOnce(const QByteArray& binary, const std::vector<QByteArray>& arguments, const QString& outputFile)
{
    std::vector<char*> argv{const_cast<char*>(binary.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    const QByteArray output = QFile::encodeName(outputFile);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 1);
        dup2(fd, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const double ms = double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("    (exit status %d)\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return {ms, double(usage.ru_maxrss) / 1024.0};
}

// Runs of a few milliseconds vary with the machine's load: the small log is measured more often.
Run measure(const QByteArray& binary, const std::vector<QByteArray>& arguments, const QString& outputFile, int rounds)
{
    std::vector<double> times;
    double peak = 0;
    for (int i = 0; i < rounds; ++i) {
        const Run run = runOnce(binary, arguments, outputFile);
        times.push_back(run.ms);
        peak = std::max(peak, run.peakMiB);
    }
    return {Bench::median(times), peak};
}

// The log's stints as Timewarrior's monthly data files ("inc 20261201T075800Z - ... # tag"), one
// interval per record with times, the job field as its tag.
bool writeTimewarriorData(const BenchHome& home, const QString& folder, const QByteArray& log)
{
    QDir().mkpath(home.filePath(folder + QStringLiteral("/data")));
    QMap<QString, QByteArray> months;
    for (const QByteArray& line : log.split('\n')) {
        const QList<QByteArray> fields = line.split(';');
        if (fields.size() < 5 || fields.at(1).isEmpty())
            continue;
        const QByteArray day = fields.at(0).mid(6, 4) + fields.at(0).mid(3, 2) + fields.at(0).left(2);
        const auto moment = [&day](const QByteArray& time) {
            return day + 'T' + QByteArray(time).remove(2, 1).remove(4, 1) + 'Z';
        };
        QByteArray& month = months[QString::fromLatin1(day.left(4) + '-' + day.mid(4, 2))];
        month += "inc " + moment(fields.at(1)) + " - " + moment(fields.at(2));
        month += fields.at(4).isEmpty() ? QByteArray("\n") : " # \"" + fields.at(4) + "\"\n";
    }
    for (auto month = months.cbegin(); month != months.cend(); ++month) {
        if (!home.writeFile(folder + QStringLiteral("/data/") + month.key() + QStringLiteral(".data"), month.value()))
            return false;
    }
    return home.writeFile(folder + QStringLiteral("/timewarrior.cfg"), QByteArray("verbose = off\n"));
}

void print(const char* what, int records, const Run& run)
{
    std::printf("%8d records: %-34s %9.1f ms, peak %7.1f MiB\n", records, what, run.ms, run.peakMiB);
}

bool measureSize(const QByteArray& binary, const QByteArray& timewarrior, int records)
{
    const BenchHome home;
    if (!home.isValid() || !home.writeConfiguration("10.0", "00"))
        return false;
    const BenchLog log = BenchLog::generate(records);
    const QString out = home.filePath(QStringLiteral("out.txt"));
    if (!home.writeFile(QStringLiteral("times.csv"), log.text))
        return false;

    const int rounds = records <= 10000 ? 21 : records <= 100000 ? 9 : 5;
    const Run plain = measure(binary, {"--saldo"}, out, rounds);
    print("--saldo", records, plain);

    // The program knows public holidays up to 2999: a log of 10^6 records goes on beyond that.
    const QDate last = std::min(log.nextDay.addDays(-1), QDate(2026, 12, 31));
    const QByteArray month = last.toString(QStringLiteral("MM.yyyy")).toLatin1();
    const QByteArray year = QByteArray::number(last.year());
    const QByteArray csv = QFile::encodeName(home.filePath(QStringLiteral("month.csv")));
    const QByteArray pdf = QFile::encodeName(home.filePath(QStringLiteral("year.pdf")));
    const Run monthCsv = measure(binary, {"--monat", month, "--csv", csv}, out, rounds);
    print("--monat --csv", records, monthCsv);
    const Run yearPdf = measure(binary, {"--jahr", year, "--pdf", pdf}, out, rounds);
    print("--jahr --pdf", records, yearPdf);
    // Timewarrior counts in seconds since 1970: only a log that begins later can be its data.
    if (!timewarrior.isEmpty() && log.text.mid(6, 4).toInt() >= 1970) {
        const QString database = QStringLiteral("timewarrior");
        if (!writeTimewarriorData(home, database, log.text))
            return false;
        qputenv("TIMEWARRIORDB", QFile::encodeName(home.filePath(database)));
        const QByteArray from = QDate(last.year(), last.month(), 1).toString(Qt::ISODate).toLatin1();
        const QByteArray to = QDate(last.year(), last.month(), 1).addMonths(1).toString(Qt::ISODate).toLatin1();
        const Run export_ = measure(timewarrior, {"export", from, "-", to}, out, rounds);
        print("timew export (the same month)", records, export_);
        const Run summary =
            measure(timewarrior, {"summary", year + "-01-01", "-", QByteArray::number(last.year() + 1) + "-01-01"}, out,
                    rounds);
        print("timew summary (the same year)", records, summary);
        std::printf("%8d records: --monat --csv %.2fx timew export, --jahr --pdf %.2fx timew summary\n", records,
                    monthCsv.ms / export_.ms, yearPdf.ms / summary.ms);
    }

    // The other computer's version: the same log up to its last 100 records, then 100 days of its own.
    qsizetype cut = log.text.size() - 1;
    for (int i = 0; i < copyDifference; ++i)
        cut = log.text.lastIndexOf('\n', cut - 1);
    const QByteArray copy = log.text.left(cut + 1) + BenchLog::generate(copyDifference, log.nextDay).text;
    if (!home.writeFile(QStringLiteral("times.sync-conflict-20261224-153939-BT7744Z.csv"), copy))
        return false;
    const Run merged = measure(binary, {"--saldo"}, out, rounds);
    print("--saldo beside a conflict copy", records, merged);
    std::printf("%8d records: the copy costs %.2fx the time and %.2fx the peak memory\n", records, merged.ms / plain.ms,
                merged.peakMiB / plain.peakMiB);
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QByteArray binary = STEMPUHR_BINARY;
    std::vector<int> sizes = {10000, 100000};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--large") == 0)
            sizes.push_back(1000000);
        else if (std::strcmp(argv[i], "--binary") == 0 && i + 1 < argc)
            binary = argv[++i];
    }
    const QByteArray timewarrior = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("timew")));
    for (int records : sizes) {
        if (!measureSize(binary, timewarrior, records))
            return 1;
    }
    return 0;
}
