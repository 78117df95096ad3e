#include "LogReading.h"

#include "ConflictCopies.h"
#include "ConflictMerge.h"
#include "FlexSettings.h"
#include "LogRows.h"
#include "MergeMemory.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <ctime>

#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
struct Held {
    // What the reading was made of: the separator and settings it was read with, and the size and
    // modification time of the log, its copies and the merge memory.
    QByteArray source;
    std::weak_ptr<const LogRows> rows;
    // Files changed a moment ago: each reader reads them itself.
    bool shared = true;
};

// A file's modification time has the coarse granularity of the kernel's clock: a file changed within
// the last seconds may change again under the same stamp, so its reading is not shared.
constexpr qint64 settledSeconds = 2;

struct Source {
    QByteArray text;
    bool settled = true;
};

QByteArray stamp(const QString& path, bool& settled)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArrayLiteral("-\n");
    if (info.st_mtim.tv_sec >= qint64(::time(nullptr)) - settledSeconds)
        settled = false;
    return QByteArray::number(qint64(info.st_size)) + ' ' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ' ' + QByteArray::number(quint64(info.st_ino)) + '\n';
}

Source sourceOf(const QString& logFileName, const QString& separator, const FlexSettings& settings)
{
    Source source;
    source.text = separator.toUtf8() + '\n' + settings.dayChange.toString().toLatin1() +
                  (settings.legalBreaks ? " breaks\n" : "\n") + stamp(logFileName, source.settled) +
                  stamp(MergeMemory::defaultPath(), source.settled);
    for (const QString& copy : ConflictCopies::of(logFileName))
        source.text += QFile::encodeName(copy) + ' ' + stamp(copy, source.settled);
    return source;
}

// A reading of many years leaves its memory free but resident in the C library's pools, most of it
// in the pool of the thread that read the account; it goes back to the system with the reading.
void release(LogRows* rows)
{
    delete rows;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QMutex& heldLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, Held>& held()
{
    static QHash<QString, Held> readings;
    return readings;
}
} // namespace

LogReading::Rows LogReading::read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                                  RegularFile::Status* status)
{
    const QString key = QFileInfo(logFileName).absoluteFilePath();
    const Source source = sourceOf(logFileName, separator, settings);
    {
        const QMutexLocker locker(&heldLock());
        const auto found = held().constFind(key);
        if (found != held().cend() && found->shared && source.settled && found->source == source.text) {
            if (Rows rows = found->rows.lock()) {
                if (status)
                    *status = RegularFile::Status::Read;
                return rows;
            }
        }
    }
    std::shared_ptr<LogRows> rows(new LogRows, release);
    if (!ConflictMerge::read(logFileName, separator, settings, *rows, status))
        return nullptr;
    const QMutexLocker locker(&heldLock());
    // Readings nobody holds any more are forgotten on the way.
    for (auto it = held().begin(); it != held().end();)
        it = it->rows.expired() ? held().erase(it) : std::next(it);
    held().insert(key, Held{source.text, rows, source.settled});
    return rows;
}

long LogReading::useCount(const QString& logFileName)
{
    const QMutexLocker locker(&heldLock());
    return held().value(QFileInfo(logFileName).absoluteFilePath()).rows.use_count();
}
