#include "PrintedReports.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
void keepSevereMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

extern "C" Q_DECL_EXPORT int stempuhr_pages_main(int argc, char** argv, PagesQuery query)
{
    // Pages need fonts, not a display; and Qt's notes about the session a job runs in (no runtime
    // directory, for one) would break the one line of a failure.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSevereMessages);
    QGuiApplication app(argc, argv);
    const PrintedReports pages;
    return query(pages);
}
