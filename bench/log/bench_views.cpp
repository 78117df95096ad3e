// Reports the main window's resident memory as the log grows: after start (the account read), and
// after the table, the month view and the year view were each opened and closed, with the peak on
// the way; "trimmed" is after the C library gave back what it keeps free. Logs of 10^4 and 10^5
// records, and 10^6 with --large, each in a process of its own.
// Run it headless: QT_QPA_PLATFORM=offscreen bench_views [--large]
#include "Bench.h"
#include "BenchHome.h"
#include "BenchLog.h"
#include "FlexAccount.h"
#include "MonthViewHolder.h"
#include "StatTable.h"
#include "TickingWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QtPlugin>

#include <cstdio>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

// The month and year views linked in, as the program loads them.
Q_IMPORT_PLUGIN(MonthViewModule)

namespace {
void waitForAccount(Stempuhr& window)
{
    auto* account = window.findChild<FlexAccount*>();
    QCoreApplication::processEvents();
    while (account->isReading()) {
        QEventLoop loop;
        QObject::connect(account, &FlexAccount::balanceChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void closeView(Stempuhr& window, const QString& name)
{
    if (auto* view = window.findChild<QDialog*>(name))
        view->close();
    QCoreApplication::processEvents();
}

int measure(int argc, char* argv[], int records)
{
    QApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid() || !home.writeConfiguration("10.0", "00"))
        return 1;
    const BenchLog log = BenchLog::generate(records);
    if (!home.writeFile(QStringLiteral("times.csv"), log.text))
        return 1;
    // A log as the user's is, last written a while ago, so that its reading can be shared.
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ::utimensat(AT_FDCWD, QFile::encodeName(home.filePath(QStringLiteral("times.csv"))).constData(), times, 0);

    TickingWindow day(QDateTime(std::min(log.nextDay, QDate(2026, 12, 31)), QTime(7, 0)));
    Stempuhr& window = day.window();
    window.show();
    window.finishStartUp();
    waitForAccount(window);
    const double started = Bench::residentMiB();

    window.showTable();
    closeView(window, QStringLiteral("table"));
    waitForAccount(window);
    window.showMonthView();
    closeView(window, QStringLiteral("month"));
    window.findChild<MonthViewHolder*>()->showYear();
    closeView(window, QStringLiteral("year"));
    waitForAccount(window);
    const double closed = Bench::residentMiB();
    malloc_trim(0);
    std::printf("%8d records: resident after start %7.1f MiB, after every window opened and closed %7.1f MiB "
                "(%.2fx; trimmed %7.1f MiB), peak %7.1f MiB\n",
                records, started, closed, closed / started, Bench::residentMiB(), Bench::peakResidentMiB());
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    return BenchLog::forEachSize(argc, argv, [&](int records) { return measure(argc, argv, records); });
}
