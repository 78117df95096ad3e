#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second Stempuhr of the same user from resuming and recording the same day twice.
// A lock left behind by a crashed instance is taken over.
class InstanceLock {
public:
    explicit InstanceLock(const QString& path);

    bool acquire();

private:
    QLockFile lock;
};
