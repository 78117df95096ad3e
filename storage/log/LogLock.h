#pragma once

#include <QString>

// An advisory lock on a file beside the log, so that the day writer and the table's save take
// turns. A lock on the log itself would not do: the save replaces the log by another file. Only
// writers that take this lock are held off; an editor or script writing the log directly is not.
class LogLock {
public:
    enum class Status { Locked, Busy, Unavailable };

    explicit LogLock(const QString& logFileName);
    ~LogLock();
    LogLock(const LogLock&) = delete;
    LogLock& operator=(const LogLock&) = delete;

    // Waits at most timeoutMs for a holder to finish. Unavailable: no lock file can be made there
    // (a read-only directory, for example), or the log is no regular file, which no writer takes,
    // and then nothing is made beside it; the caller decides whether to go on without it.
    Status acquire(int timeoutMs);
    void release();

    // ".times.csv.lock" beside "times.csv". It is never deleted.
    static QString lockFileName(const QString& logFileName);

private:
    QString log;
    QString path;
    int fd = -1;
};
