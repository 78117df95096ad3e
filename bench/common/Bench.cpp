/*
 * Measures what the benchmarks report: CPU time from the POSIX clocks, memory from the kernel's
 * status text, and the median of a series.
 */
#include "Bench.h"

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <ctime>

void Bench::defaultToOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

double Bench::cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double Bench::threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

namespace {
// Returns -1 when the file can't be opened or has no such key. The kernel gives kB, so "VmRSS:
// 51200 kB" becomes 50.
double statusMiB(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
} // namespace

double Bench::peakResidentMiB()
{
    return statusMiB("VmHWM:");
}

double Bench::residentMiB()
{
    return statusMiB("VmRSS:");
}

// Sorts its own copy. The list must not be empty; an even count gives the upper middle, so 1, 2,
// 3, 4 gives 3.
double Bench::median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
