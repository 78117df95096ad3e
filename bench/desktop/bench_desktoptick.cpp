// Reports the CPU cost of one tick of a running clock with the desktop's part attached (tray icon
// picture and tooltip, the day's notices), to compare with bench_tick. Run it headless:
// QT_QPA_PLATFORM=offscreen bench_desktoptick
#include "Clock.h"
#include "DesktopIntegration.h"
#include "MessageBox.h"
#include "Stempuhr.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {
class SteppingClock : public Clock {
public:
    QDateTime currentDateTime() const override { return now; }
    void advanceSecond() { now = now.addSecs(1); }

private:
    QDateTime now{QDate(2004, 10, 14), QTime(0, 0)};
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QDir::setCurrent(home.path());
    QFile config(home.filePath(QStringLiteral(".stempuhr.conf")));
    config.open(QIODevice::WriteOnly);
    // An auto-stop limit of a whole day keeps the clock running through every tick.
    config.write("7.5\nclosed\n08:00:00\n24\nBench\ntimes.csv\n;\n01\n0\n");
    config.close();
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
