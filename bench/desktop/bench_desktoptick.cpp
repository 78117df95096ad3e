// Reports the CPU cost of one tick of a running clock with the desktop's part attached (tray icon
// picture and tooltip, the day's notices), to compare with bench_tick. Run it headless:
// QT_QPA_PLATFORM=offscreen bench_desktoptick
#include "Bench.h"
#include "BenchHome.h"
#include "DesktopIntegration.h"
#include "TickingWindow.h"

#include <QApplication>

#include <cstdio>

using Bench::cpuSeconds;

namespace {
double microsecondsPerTick(TickingWindow& day, int count)
{
    const double start = cpuSeconds();
    for (int i = 0; i < count; ++i)
        day.tick();
    return (cpuSeconds() - start) / count * 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    const BenchHome home;
    // An auto-stop limit of a whole day keeps the clock running through every tick.
    if (!home.isValid() || !home.writeConfiguration("24", "01"))
        return 1;

    TickingWindow day;
    DesktopIntegration desktop(day.window(), day.clock());
    day.startDay();
    microsecondsPerTick(day, 1000);
    std::printf("tick with the desktop's part: %8.2f us CPU per tick over a day\n", microsecondsPerTick(day, 86400));
    return 0;
}
