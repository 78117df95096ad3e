#include "InstanceLock.h"

InstanceLock::InstanceLock(const QString& path)
    : lock(path)
{
    // The lock is held for the whole run; only a dead owner makes it stale, never its age.
    lock.setStaleLockTime(0);
}

bool InstanceLock::acquire()
{
    return lock.tryLock(0);
}
