// Reports what a Kommt costs the window's own thread as the log grows: the click that starts a
// stint, with the desktop's part (the working-time hints) attached, and beside it the Geht that
// records the stint; on generated logs of 10^4 and 10^5 records, and 10^6 with --large. Each size
// runs in a process of its own, so that its peak memory is its own.
// Run it headless: QT_QPA_PLATFORM=offscreen bench_kommt [--large]
#include "Bench.h"
#include "BenchHome.h"
#include "BenchLog.h"
#include "DesktopIntegration.h"
#include "FlexAccount.h"
#include "TickingWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {
constexpr int rounds = 9;

int measure(int argc, char* argv[], int records)
{
    QApplication app(argc, argv);
    const BenchHome home;
    // An auto-stop limit of a whole day keeps the clock running through every tick.
    if (!home.isValid() || !home.writeConfiguration("24", "01"))
        return 1;
    const BenchLog log = BenchLog::generate(records);
    if (!home.writeFile(QStringLiteral("times.csv"), log.text))
        return 1;

    TickingWindow day(QDateTime(log.nextDay, QTime(7, 0)));
    DesktopIntegration desktop(day.window(), day.clock());
    day.window().show();
    day.window().finishStartUp();
    auto* account = day.window().findChild<FlexAccount*>();
    if (account->isReading()) {
        QEventLoop loop;
        QObject::connect(account, &FlexAccount::balanceChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
    auto* comeGo = day.window().findChild<QPushButton*>(QStringLiteral("PushButton1"));
    std::vector<double> comes;
    std::vector<double> goes;
    for (int i = 0; i < rounds; ++i) {
        double start = Bench::threadCpuSeconds();
        comeGo->click();
        comes.push_back((Bench::threadCpuSeconds() - start) * 1e3);
        for (int second = 0; second < 60; ++second)
            day.tick();
        start = Bench::threadCpuSeconds();
        comeGo->click();
        goes.push_back((Bench::threadCpuSeconds() - start) * 1e3);
        day.tick();
    }
    std::printf("%8d records: Kommt %8.2f ms, Geht %8.2f ms main-thread CPU (medians of %d), peak %7.1f MiB, "
                "resident %7.1f MiB\n",
                records, Bench::median(comes), Bench::median(goes), rounds, Bench::peakResidentMiB(),
                Bench::residentMiB());
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    return BenchLog::forEachSize(argc, argv, [&](int records) { return measure(argc, argv, records); });
}
