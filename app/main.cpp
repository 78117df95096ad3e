#include "CommandLine.h"
#include "ProgramModule.h"
#include "ReportPages.h"
#include "SystemClock.h"
#include "WindowMain.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
int runCommandLine(const ReportPages* pages)
{
    SystemClock clock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine::run(QCoreApplication::arguments(), clock, out, err, pages);
}

int runWithPages(const ReportPages& pages)
{
    return runCommandLine(&pages);
}

// The module's entry, or nullptr once the reason is told in the command line's style.
template <typename Entry> Entry moduleEntry(const char* fileName, const char* name)
{
    QString error;
    void* function = ProgramModule::function(QString::fromLatin1(fileName), name, &error);
    if (!function)
        QTextStream(stderr) << QStringLiteral("stempuhr: ") << error << Qt::endl;
    return reinterpret_cast<Entry>(function);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("stempuhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STEMPUHR_VERSION));
    // Queries answer from the files alone: no display, no single-instance lock, and only what their
    // output needs mapped. Pages need fonts, which the pages module brings.
    if (CommandLine::writesPages(argc, argv)) {
        const auto pagesMain =
            moduleEntry<decltype(&stempuhr_pages_main)>(STEMPUHR_PAGES_MODULE, "stempuhr_pages_main");
        return pagesMain ? pagesMain(argc, argv, runWithPages) : 1;
    }
    if (CommandLine::isQuery(argc, argv)) {
        QCoreApplication app(argc, argv);
        return runCommandLine(nullptr);
    }
    const auto windowMain =
        moduleEntry<decltype(&stempuhr_window_main)>(STEMPUHR_WINDOW_MODULE, "stempuhr_window_main");
    return windowMain ? windowMain(argc, argv) : 1;
}
