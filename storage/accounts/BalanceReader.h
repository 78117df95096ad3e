#pragma once

#include "FlexBalance.h"
#include "RegularFile.h"

#include <QString>

class LeaveAccount;
struct FlexSettings;

// The flexitime account of a log file, read once through the log table's reader.
class BalanceReader {
public:
    // A log that cannot be read (not written yet, for one) leaves the opening balance alone;
    // logStatus tells which it was. The same records go into the leave account when one is given.
    static FlexBalance read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                            RegularFile::Status* logStatus = nullptr, LeaveAccount* leave = nullptr);
};
