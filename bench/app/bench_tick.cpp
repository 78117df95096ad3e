// Reports the CPU cost of one tick of a running clock and the resident memory over a whole
// simulated day of ticks. Run it headless: QT_QPA_PLATFORM=offscreen bench_tick
#include "Clock.h"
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

void runTicks(Stempuhr& window, SteppingClock& clock, const QMetaMethod& tick, int count, bool paint)
{
    for (int i = 0; i < count; ++i) {
        clock.advanceSecond();
        tick.invoke(&window);
        if (paint)
            QApplication::processEvents();
    }
}

void measure(Stempuhr& window, SteppingClock& clock, const QMetaMethod& tick, bool paint)
{
    constexpr int dayOfTicks = 86400;
    runTicks(window, clock, tick, 1000, paint);
    const long rssBefore = residentKiB();
    const double start = cpuSeconds();
    runTicks(window, clock, tick, dayOfTicks, paint);
    const double perTick = (cpuSeconds() - start) / dayOfTicks * 1e6;
    std::printf("%-28s %8.2f us CPU per tick; RSS %ld KiB after 1000 ticks, %ld KiB after a day more\n",
                paint ? "tick with repaint:" : "tick without repaint:", perTick, rssBefore, residentKiB());
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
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
    window.show();
    window.findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    const QMetaObject* meta = window.metaObject();
    const QMetaMethod tick = meta->method(meta->indexOfSlot("timer_signal()"));

    measure(window, clock, tick, false);
    measure(window, clock, tick, true);
    return 0;
}
