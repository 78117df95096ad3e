// Reports what the flexitime account costs: the balance over a log of 100,000 days, and the main
// window's start-up with that log against the start-up with none. Run it headless:
// QT_QPA_PLATFORM=offscreen bench_flex
#include "Bench.h"
#include "BenchHome.h"
#include "FlexAccount.h"
#include "MessageBox.h"
#include "Stempuhr.h"
#include "SystemClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {
constexpr int recordCount = 100000;
constexpr int rounds = 15;

// One record for each calendar day from 1990, weekends included, which takes 100,000 days into the
// year 2263. The weekday text is "Mo" throughout.
QByteArray logOfDays(int count)
{
    QByteArray log;
    const QDate first(1990, 1, 1);
    for (int i = 0; i < count; ++i) {
        const QDate day = first.addDays(i);
        log += day.toString(QStringLiteral("dd.MM.yyyy")).toLatin1() + " (Mo);08:00:00;16:45:10;" +
               (i % 3 == 0 ? "-0:30" : "+1:15") + ";Schwer gearbeitet...\n";
    }
    return log;
}

// From the start of the window until the account read beside the event loop is shown.
double balanceShownMs(const SystemClock& clock)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        Stempuhr window(clock);
        window.finishStartUp();
        auto* account = window.findChild<FlexAccount*>();
        // Wait only while the account is still reading: with the balance already there, no further
        // signal need come and the loop might never end.
        if (account->isReading()) {
            QEventLoop loop;
            QObject::connect(account, &FlexAccount::balanceChanged, &loop, &QEventLoop::quit);
            loop.exec();
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Bench::median(times);
}

// Times the constructor alone. The time is taken before the inner block ends, so the window's
// destruction is left out, and finishStartUp is not called.
double startUpMs(const SystemClock& clock)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            Stempuhr window(clock);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    return Bench::median(times);
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    // Answers each box with its default button, since nobody is there to click.
    MessageBox::setHandler([](const MessageBox::Request& request) { return request.defaultButton; });
    const BenchHome home;
    if (!home.isValid() || !home.writeConfiguration("10.0", "00"))
        return 1;

    const SystemClock clock;
    // Must run before the log is written below, because it is the start-up with no log that the
    // later one is compared with.
    const double emptyStart = startUpMs(clock);

    QFile log(home.filePath(QStringLiteral("times.csv")));
    log.open(QIODevice::WriteOnly);
    log.write(logOfDays(recordCount));
    log.close();

    std::vector<double> balanceTimes;
    qint64 balance = 0;
    for (int i = 0; i < rounds; ++i) {
        // A new account each round, so nothing read earlier is reused; its settings are loaded
        // before the timer starts.
        FlexAccount account;
        account.loadSettings();
        QElapsedTimer timer;
        timer.start();
        // The relative name works because BenchHome made its directory the working directory.
        account.readLog(QStringLiteral("times.csv"), QStringLiteral(";"), QStringLiteral("7.5"));
        balanceTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        balance = account.balance().total();
    }
    const double fullStart = startUpMs(clock);
    // Unlike fullStart, this includes finishStartUp and the wait for the balance.
    const double shown = balanceShownMs(clock);

    std::printf("balance over %d records (read once): %8.2f ms (balance %lld minutes)\n", recordCount,
                Bench::median(balanceTimes), static_cast<long long>(balance));
    std::printf("main window start-up, empty log:     %8.2f ms\n", emptyStart);
    std::printf("main window start-up, %d records: %8.2f ms (%+.2f ms)\n", recordCount, fullStart,
                fullStart - emptyStart);
    std::printf("account shown after start, %d records: %8.2f ms (the window runs meanwhile)\n", recordCount, shown);
    return 0;
}
