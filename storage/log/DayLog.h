#pragma once

#include <QString>

// The day log is only ever appended to, one record per finished day. A record is appended whole
// or not at all, always on a line of its own, and only to a regular file.
class DayLog {
public:
    static bool append(const QString& fileName, const QString& record);
};
