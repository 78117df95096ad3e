/*
 * Fills month, log and book in that order and stops at the first failure, so a caller may rely on
 * them only after -1. The month is checked before any file is read.
 */
#include "JournalQuery.h"

#include "CommandLine.h"
#include "Configuration.h"
#include "LogFile.h"
#include "MonthCommand.h"
#include "RegularFile.h"

#include <QTextStream>

int JournalQuery::read(const QString& monthText, QTextStream& err)
{
    // A null text leaves month as it is, while an empty one is refused as a wrong month.
    if (!monthText.isNull()) {
        month = MonthCommand::parseMonth(monthText);
        if (!month.isValid()) {
            err << tr("stempuhr: Ungültiger Monat: %1 (erwartet MM.JJJJ, zum Beispiel 03.2025)").arg(monthText)
                << Qt::endl;
            return CommandLine::usageError;
        }
    }
    Configuration config;
    if (!CommandLine::readConfiguration(config, err))
        return 1;
    if (!CommandLine::logUsable(RegularFile::read(config.logFileName, LogFile::maxSize, log), config.logFileName, err))
        return 1;
    if (!book.read(config.logFileName, log)) {
        for (const QString& failure : book.failures())
            err << QStringLiteral("stempuhr: ") << failure << Qt::endl;
        return 1;
    }
    return -1;
}
