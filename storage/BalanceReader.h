#pragma once

#include "FlexBalance.h"

#include <QString>

struct FlexSettings;

// The flexitime account of a log file, read once through the log table's reader.
class BalanceReader {
public:
    // A log that cannot be read (not written yet, for one) leaves the opening balance alone;
    // logRead tells which it was.
    static FlexBalance read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                            bool* logRead = nullptr);
};
