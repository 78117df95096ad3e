#pragma once

#include "RunningDay.h"

#include <QByteArray>
#include <QString>

// The running day's arrival and last-seen moments, kept beside the nine-line configuration file so
// that the file keeps its meaning. Two Latin-1 lines of ISO 8601 moments with their UTC offset:
//   arrival=2004-10-14T08:00:00+02:00
//   seen=2004-10-14T12:05:00+02:00
// The file exists only while a day runs; it is replaced whole through the checked writer.
class DayStateFile {
public:
    explicit DayStateFile(const QString& path = defaultPath());

    // $XDG_STATE_HOME/stempuhr/day.state, or ~/.local/state/stempuhr/day.state.
    static QString defaultPath();

    QString path() const { return filePath; }
    // A missing or damaged file gives an invalid day.
    RunningDay read() const;
    bool write(const RunningDay& day) const;
    bool remove() const;

    static QByteArray encode(const RunningDay& day);
    static RunningDay decode(const QByteArray& content);

private:
    QString filePath;
};
