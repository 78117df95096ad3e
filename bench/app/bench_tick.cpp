// Reports the CPU cost of one tick of a running clock and the resident memory over a whole
// simulated day of ticks, and the cost of refreshing the running day's last-seen moment.
// Run it headless: QT_QPA_PLATFORM=offscreen bench_tick
#include "Bench.h"
#include "BenchHome.h"
#include "DayStateFile.h"
#include "TickingWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using Bench::cpuSeconds;

namespace {
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void runTicks(TickingWindow& day, int count, bool paint)
{
    for (int i = 0; i < count; ++i) {
        day.tick();
        if (paint)
            QApplication::processEvents();
    }
}

void measure(TickingWindow& day, bool paint)
{
    constexpr int dayOfTicks = 86400;
    runTicks(day, 1000, paint);
    const long rssBefore = residentKiB();
    const double start = cpuSeconds();
    runTicks(day, dayOfTicks, paint);
    const double perTick = (cpuSeconds() - start) / dayOfTicks * 1e6;
    std::printf("%-28s %8.2f us CPU per tick; RSS %ld KiB after 1000 ticks, %ld KiB after a day more\n",
                paint ? "tick with repaint:" : "tick without repaint:", perTick, rssBefore, residentKiB());
}
// One refresh is one small file replaced through the checked writer; it happens every five minutes.
void measureLastSeenRefresh(const QString& path)
{
    constexpr int writes = 200;
    constexpr double ticksPerRefresh = 300;
    const DayStateFile file(path);
    const QDateTime arrival(QDate(2004, 10, 14), QTime(8, 0), Qt::OffsetFromUTC, 7200);
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < writes; ++i)
        file.write(RunningDay(arrival, arrival.addSecs(300 * i)));
    const double cpuPerWrite = (cpuSeconds() - cpuStart) / writes * 1e6;
    const double wallPerWrite = double(wall.nsecsElapsed()) / writes / 1e3;
    std::printf("%-28s %8.2f us CPU (%.2f us wall) per write; %.3f us CPU per tick on average\n",
                "last-seen refresh:", cpuPerWrite, wallPerWrite, cpuPerWrite / ticksPerRefresh);
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    const BenchHome home;
    // An auto-stop limit of two days keeps the clock running through every tick of both runs.
    if (!home.isValid() || !home.writeConfiguration("48", "01"))
        return 1;

    TickingWindow day;
    day.startDay();
    measure(day, false);
    measure(day, true);
    measureLastSeenRefresh(DayStateFile::defaultPath());
    return 0;
}
