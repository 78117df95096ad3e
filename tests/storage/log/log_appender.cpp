// Appends numbered day records to a log through the day writer, as a second process would:
// log_appender FILE COUNT PAUSE_MS. Prints "started" once the first record is written.

#include "DayLog.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    const int pauseMs = QByteArray(argv[3]).toInt();
    for (int i = 0; i < count; ++i) {
        const QString record = QStringLiteral("22.12.2026 (Di);08:00:00;16:00:00;+0:30;appended %1\n").arg(i);
        if (!DayLog::append(fileName, record, {}))
            return 1;
        if (i == 0) {
            std::puts("started");
            std::fflush(stdout);
        }
        QThread::msleep(pauseMs);
    }
    return 0;
}
