#pragma once

#include "RegularFile.h"

#include <QString>

#include <memory>

class LogRows;
struct FlexSettings;

// The log's records as the account reads them (ConflictMerge::read), one reading for every reader
// at a time: the account and the month and year views. A reading is shared while anyone holds it
// and the files it came from are unchanged (a file changed in the last seconds is read by each
// reader, as its modification time cannot tell a second change from the first), and it is gone when
// the last holder lets it go, so that a view closed keeps no copy of a log of many years.
class LogReading {
public:
    using Rows = std::shared_ptr<const LogRows>;

    // Nothing when the log cannot be read; status tells why.
    static Rows read(const QString& logFileName, const QString& separator, const FlexSettings& settings,
                     RegularFile::Status* status = nullptr);
    // How many hold the log's latest reading now.
    static long useCount(const QString& logFileName);
};
