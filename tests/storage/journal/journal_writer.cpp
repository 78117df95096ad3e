// One change of the log, as the program makes it: journal_writer LOG geht|table. Run by the
// kill test under a preload that stops it at any of its file operations.

#include "DayLog.h"
#include "JournalKillFixture.h"
#include "LogFile.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString log = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argv[2];
    const LogChange change{
        mode == "geht" ? QStringLiteral("Geht") : QStringLiteral("Tabelle"), {}, JournalKillFixture::moment()};
    if (mode == "geht")
        return DayLog::append(log, QString::fromLatin1(JournalKillFixture::appended() + '\n'), change) ? 0 : 1;
    return LogFile().save(log, JournalKillFixture::saved(), change) == LogFile::WriteResult::Written ? 0 : 1;
}
