// Opens the month view, the year view and the log table over the same generated log of 100,000
// records, in one run, and prints the times and their ratios: the month view must be no slower than
// the table, the year view within twice the month view. Then the year's page as a PDF, under 1 s.

#include "Bench.h"
#include "BenchHome.h"
#include "LogRecord.h"
#include "MonthWindow.h"
#include "StatTable.h"
#include "SettingsStore.h"
#include "SystemClock.h"
#include "YearDocument.h"
#include "YearLog.h"
#include "YearWindow.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
const int records = 100000;
const int runs = 9;

void ignoreTraces(QtMsgType, const QMessageLogContext&, const QString&) {}

// One record a working day, now and then a second one or a day of leave, ending yesterday.
bool writeLog(const QString& fileName)
{
    QRandomGenerator random(2004);
    const QLocale german(QLocale::German);
    const QString separator = QStringLiteral(";");
    QByteArray content;
    QDate date = QDate::currentDate().addDays(-records);
    for (int written = 0; written < records; date = date.addDays(1)) {
        if (date.dayOfWeek() > 5)
            continue;
        if (random.bounded(25) == 0) {
            content += (LogRecord::join({LogRecord::dateText(date, german), QString(), QString(),
                                         QStringLiteral("+0:00"), QStringLiteral("Urlaub")},
                                        separator) +
                        QLatin1Char('\n'))
                           .toLatin1();
            ++written;
            continue;
        }
        const int parts = random.bounded(10) == 0 ? 2 : 1;
        for (int part = 0; part < parts && written < records; ++part, ++written) {
            const int come = (7 + 5 * part) * 3600 + int(random.bounded(3600));
            const int overtime = int(random.bounded(-120, 180));
            const QStringList fields = {
                LogRecord::dateText(date, german),
                QTime::fromMSecsSinceStartOfDay(come * 1000).toString(QStringLiteral("hh:mm:ss")),
                QTime::fromMSecsSinceStartOfDay((come + (parts == 1 ? 27000 : 13500) + overtime * 60) * 1000)
                    .toString(QStringLiteral("hh:mm:ss")),
                (overtime < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(qAbs(overtime) / 60) +
                    QStringLiteral(":") + QStringLiteral("%1").arg(qAbs(overtime) % 60, 2, 10, QLatin1Char('0')),
                QStringLiteral("Schwer gearbeitet...")};
            content += (LogRecord::join(fields, separator) + QLatin1Char('\n')).toLatin1();
        }
    }
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Each run builds a fresh window, as the first opening after the program's start does; closing it
// afterwards is not part of the time.
template <typename Window>
double openOnce(const std::function<Window*()>& create, const std::function<void(Window&)>& open)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<Window> window(create());
    open(*window);
    window->show();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    Bench::defaultToOffscreen();
    QApplication app(argc, argv);
    const BenchHome home;
    if (!home.isValid())
        return 1;
    const QString log = home.filePath(QStringLiteral("times.csv"));
    if (!writeLog(log))
        return 1;
    qInstallMessageHandler(ignoreTraces);
    const SystemClock clock;

    // Taking turns spreads the machine's other work evenly over both.
    std::vector<double> tableTimes;
    std::vector<double> monthTimes;
    std::vector<double> yearTimes;
    for (int run = 0; run < runs; ++run) {
        tableTimes.push_back(openOnce<StatTable>([] { return new StatTable; },
                                                 [&](StatTable& window) {
                                                     window.setFileName(log);
                                                     window.setSeparator(QStringLiteral(";"));
                                                     window.loadFromFile();
                                                 }));
        monthTimes.push_back(openOnce<MonthWindow>(
            [&] { return new MonthWindow(clock); },
            [&](MonthWindow& window) { window.open(log, QStringLiteral(";"), QStringLiteral("7.5")); }));
        yearTimes.push_back(openOnce<YearWindow>(
            [&] { return new YearWindow(clock); },
            [&](YearWindow& window) { window.open(log, QStringLiteral(";"), QStringLiteral("7.5")); }));
    }
    const double table = Bench::median(tableTimes);
    const double month = Bench::median(monthTimes);
    const double year = Bench::median(yearTimes);

    // The command line's way: read the log, lay out the year, write the PDF into memory.
    std::vector<double> pdfTimes;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        SettingsStore store;
        store.load();
        const std::unique_ptr<YearLog> yearLog =
            YearLog::read(log, QStringLiteral(";"), QStringLiteral("7.5"), store, clock.currentDateTime().timeZone());
        const QByteArray pdf = YearDocument::pdf(yearLog->sheet(clock.currentDate().year(), clock.currentDate()), {});
        if (pdf.isEmpty())
            return 1;
        pdfTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double pdf = Bench::median(pdfTimes);

    std::printf("%d records, median of %d runs, window built, loaded and shown\n", records, runs);
    std::printf("log table (StatTable::loadFromFile + show): %8.1f ms\n", table);
    std::printf("month view (MonthWindow::open + show):      %8.1f ms\n", month);
    std::printf("ratio month view / log table:               %8.2f\n", month / table);
    std::printf("year view (YearWindow::open + show):        %8.1f ms\n", year);
    std::printf("ratio year view / month view:               %8.2f\n", year / month);
    std::printf("year PDF (log read, year laid out, written): %7.1f ms\n", pdf);
    return 0;
}
