#pragma once

#include <QString>

// The day log is only ever appended to, one record per finished day.
class DayLog {
public:
    static bool append(const QString& fileName, const QString& record);
};
