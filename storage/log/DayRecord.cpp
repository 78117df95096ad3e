#include "DayRecord.h"

#include "DayLog.h"
#include "LogRecord.h"
#include "MergeMemory.h"
#include "RegularFile.h"

#include <QDebug>
#include <QList>
#include <QLocale>

namespace {
// Far more than one record; a log of many years is not read whole at start-up.
constexpr qint64 tailBytes = 4096;
} // namespace

QString DayRecord::dateText() const
{
    return LogRecord::dateText(date, QLocale());
}

QString DayRecord::line(const QString& separator) const
{
    return LogRecord::join({dateText(), comeTime, goTime, overtime, job}, separator) + QLatin1Char('\n');
}

bool DayRecord::appendTo(const QString& fileName, const QString& separator, const LogChange& change) const
{
    if (!DayLog::append(fileName, line(separator), change))
        return false;
    // The record stands in the log again: a conflict copy must not take it out as removed here.
    if (!MergeMemory().forget({dateText(), comeTime, goTime, overtime, job}))
        qWarning("Could not take the record written to %s out of the merge memory", qPrintable(fileName));
    return true;
}

DayRecord DayRecord::lastIn(const QString& fileName, const QString& separator)
{
    // Read without blocking: a FIFO or a device named as the log must not hold up the start.
    QByteArray tail;
    if (RegularFile::readTail(fileName, tailBytes, tail) != RegularFile::Status::Read)
        return {};
    const QList<QByteArray> lines = tail.split('\n');
    const QByteArray latin1Separator = separator.toLatin1();
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->endsWith('\r') ? it->chopped(1) : *it;
        if (!LogRecord::holdsRecord(line, latin1Separator))
            continue;
        const QStringList fields = LogRecord::split(QString::fromLatin1(line), separator);
        DayRecord record;
        record.date = QDate::fromString(fields.value(0).left(10), QStringLiteral("dd.MM.yyyy"));
        record.comeTime = fields.value(1);
        record.goTime = fields.value(2);
        record.overtime = fields.value(3);
        record.job = fields.value(4);
        return record;
    }
    return {};
}
