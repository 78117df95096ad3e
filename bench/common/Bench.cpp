/*
 * Gives the benchmarks a headless default, a CPU clock and a median.
 */
#include "Bench.h"

#include <QByteArray>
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

double Bench::median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Needs at least one value; of four, index 2 gives the upper middle one.
    return values[values.size() / 2];
}
