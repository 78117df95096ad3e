#pragma once

#include <QString>

// Keeps a second Stempuhr of the same user from resuming and recording the same day twice, but
// never locks the user out: a lock that is empty, unreadable, garbled or left by a process that is
// not a running Stempuhr is taken over. The lock file names its owner in three lines: process id,
// program and machine. It is not synced to disk: the program starts at every login, and a lock lost
// in a power cut is only a lock less, which the next start would take over anyway.
class InstanceLock {
public:
    enum class Status {
        Acquired,
        // A live Stempuhr on this machine holds it.
        HeldHere,
        // Written on another machine sharing this home; whether it still runs cannot be seen from here.
        HeldElsewhere,
        // No lock can be made (a full or read-only home); the files stay safe through their checked writes.
        Unavailable
    };

    explicit InstanceLock(const QString& path);
    // ~/.stempuhr.lock.
    static QString defaultPath();
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Status acquire();
    // Takes the lock whoever holds it, once the user has decided so.
    Status takeOver();
    QString path() const { return filePath; }
    // The machine named in a lock held elsewhere.
    QString ownerHost() const { return host; }

private:
    static bool isRunningStempuhr(qint64 pid);
    // Creates the file only where none is; EEXIST means someone holds it.
    Status create();

    QString filePath;
    int fd = -1;
    QString host;
};
