// Reports the CPU cost of one tick of a running clock with the desktop's part attached (tray icon
// picture and tooltip, the day's notices), to compare with bench_tick. Run it headless:
// QT_QPA_PLATFORM=offscreen bench_desktoptick
#include "Bench.h"
#include "BenchHome.h"
#include "DesktopIntegration.h"
#include "MessageBox.h"
#include "Stempuhr.h"
#include "SteppingClock.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPushButton>

#include <cstdio>

using Bench::cpuSeconds;

namespace {
double microsecondsPerTick(Stempuhr& window, SteppingClock& clock, const QMetaMethod& tick, int count)
{
    const double start = cpuSeconds();
    for (int i = 0; i < count; ++i) {
        clock.advanceSecond();
        tick.invoke(&window);
    }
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
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    MessageBox::setHandler([](const MessageBox::Request&) { return 0; });

    SteppingClock clock;
    Stempuhr window(clock);
    DesktopIntegration desktop(window, clock);
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    const QMetaObject* meta = window.metaObject();
    const QMetaMethod tick = meta->method(meta->indexOfSlot("timer_signal()"));

    microsecondsPerTick(window, clock, tick, 1000);
    std::printf("tick with the desktop's part: %8.2f us CPU per tick over a day\n",
                microsecondsPerTick(window, clock, tick, 86400));
    return 0;
}
