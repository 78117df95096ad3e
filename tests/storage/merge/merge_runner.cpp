// Merges the conflict copies beside a log as the program does at start: merge_runner LOG. Prints
// the copies it would tell as left lying. Run under kill_at to end it at a chosen file operation.

#include "ConflictMerge.h"
#include "FlexSettings.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const ConflictMerge::Report report =
        ConflictMerge::run(QString::fromLocal8Bit(argv[1]), QStringLiteral(";"), FlexSettings(),
                           QDateTime(QDate(2026, 12, 24), QTime(12, 0)));
    for (const QStringList* told : {&report.unreadable, &report.links, &report.foreign, &report.notPutAside}) {
        for (const QString& copy : *told)
            std::printf("%s\n", qPrintable(copy));
    }
    return report.failed ? 1 : 0;
}
