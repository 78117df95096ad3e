#pragma once

#include "ConflictMerge.h"

#include <QObject>
#include <QSet>
#include <QString>

class AccountKeeper;
class Clock;
class LogWatcher;
class QWidget;
class StatTable;
struct Configuration;

// Keeps the log whole where a sync engine leaves conflict copies of it: merges them in at start,
// whenever the log changes and before each record is written, and tells the user what came from
// where. Announces every change of the log on disk, so that what holds it in memory reads it anew.
class ConflictKeeper : public QObject {
    Q_OBJECT

public:
    // The configuration names the log; it belongs to the window and changes with its settings.
    ConflictKeeper(const Clock& clock, const Configuration& config, QWidget* window);

    // Watches the configured log (again, after the settings named another one).
    void watch();
    // Merges at once; the notice follows from the event loop.
    void merge();
    // The account and the table read the log anew when it changes; absences are merged before too.
    void follow(AccountKeeper* account, StatTable* table);

    static QString notice(const ConflictMerge::Report& report);

signals:
    void logChanged();

private:
    void tell(const ConflictMerge::Report& report);

    const Clock& clock;
    const Configuration& config;
    QWidget* window;
    LogWatcher* watcher;
    // Each copy left lying and a failing merge are told once, not at every change of the log.
    QSet<QString> told;
    bool failureTold = false;
    bool memoryTold = false;
};
