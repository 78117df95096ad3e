#include "DayStateFile.h"

#include "AtomicFile.h"
#include "RegularFile.h"
#include "UserDirectories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {
// Two lines of moments; anything larger is no state of this program.
constexpr qint64 maxSize = 4096;
const QByteArray arrivalKey = "arrival=";
const QByteArray seenKey = "seen=";

QByteArray isoWithOffset(const QDateTime& moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toLatin1();
}
} // namespace

DayStateFile::DayStateFile(const QString& path)
    : filePath(path)
{
}

QString DayStateFile::defaultPath()
{
    return UserDirectories::state() + QStringLiteral("/stempuhr/day.state");
}

RunningDay DayStateFile::read() const
{
    // Like every file the program reads: a FIFO or a device in its place must not block the start.
    QByteArray content;
    if (RegularFile::read(filePath, maxSize, content) != RegularFile::Status::Read)
        return {};
    return decode(content);
}

bool DayStateFile::write(const RunningDay& day) const
{
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    return AtomicFile::write(filePath, encode(day)) == AtomicFile::Result::Written;
}

bool DayStateFile::remove() const
{
    return !QFile::exists(filePath) || QFile::remove(filePath);
}

QByteArray DayStateFile::encode(const RunningDay& day)
{
    return arrivalKey + isoWithOffset(day.arrival()) + '\n' + seenKey + isoWithOffset(day.lastSeen()) + '\n';
}

RunningDay DayStateFile::decode(const QByteArray& content)
{
    QDateTime arrival;
    QDateTime seen;
    for (const QByteArray& line : content.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.startsWith(arrivalKey))
            arrival = QDateTime::fromString(QString::fromLatin1(text.mid(arrivalKey.size())), Qt::ISODate);
        else if (text.startsWith(seenKey))
            seen = QDateTime::fromString(QString::fromLatin1(text.mid(seenKey.size())), Qt::ISODate);
    }
    // Without its offset a moment could lie an hour off after a summer-time change.
    const auto absolute = [](const QDateTime& moment) {
        return moment.isValid() && moment.timeSpec() != Qt::LocalTime;
    };
    if (!absolute(arrival))
        return {};
    if (!absolute(seen))
        seen = arrival;
    return {arrival, seen};
}
