/*
 * Appends a record as Latin-1 text; no line end is added, so the record must bring its own.
 */
#include "DayLog.h"

#include <QFile>

bool DayLog::append(const QString& fileName, const QString& record)
{
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = record.toLatin1();
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Closing can fail too, so the error is checked once more.
    return written && file.error() == QFileDevice::NoError;
}
