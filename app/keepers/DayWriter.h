#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QObject>
#include <QString>

class AccountKeeper;
class Clock;
class ConflictKeeper;
class QWidget;
class WorkClock;
struct Configuration;

// The one writer of the running day's records: Geht, the automatic stop, a recovered day and the
// answers after a sleep. A record ends the stint at a moment and is dated by it, carries what it
// adds to the day, and reaches the log after any conflict copy is merged; a log that cannot be
// written is told with the record's text, for the user to enter by hand.
class DayWriter : public QObject {
    Q_OBJECT

public:
    DayWriter(const Clock& clock, const Configuration& config, ConflictKeeper* conflicts, AccountKeeper* account,
              QWidget* window);

    // goText is the go field as the window shows the end. The day continues the records the log
    // holds of it by then, such as those a conflict copy brought while it ran. cause names the
    // writer in the change journal, by default the next cause set, else "Geht".
    bool write(WorkClock& day, const QDateTime& end, const QString& goText, const QString& cause = {});
    // The next record written without a cause of its own is journaled as this one.
    void setNextCause(const QString& cause) { nextCause = cause; }

private:
    const Clock& clock;
    const Configuration& config;
    ConflictKeeper* conflicts;
    AccountKeeper* account;
    QWidget* window;
    QString nextCause;
};
