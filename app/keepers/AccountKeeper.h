#pragma once

#include "WeekSummary.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class BalanceDisplay;
class Clock;
class DayRecord;
class FlexAccount;
class MiniButton;
class QMenuBar;
class QWidget;
class Settings;
class WorkClock;
struct Configuration;
struct FlexSettings;

// The main window's side of the flexitime account: its settings on the page "Arbeitszeit", the
// balance shown at the end of the menu bar and in the tooltips, kept current as days are recorded
// and the log table saves, and the absences entered from the Protokoll menu.
class AccountKeeper : public QObject {
    Q_OBJECT

public:
    // The configuration names the log; it belongs to the window and changes with its settings.
    AccountKeeper(const Clock& clock, const Configuration& config, QWidget* window);

    // Reads the settings (a broken file, or wrong values in either settings file, are reported once
    // and the defaults hold) and names where the balance shows; readLog() then starts reading the log.
    void load(QMenuBar* menuBar, const QList<QWidget*>& tipped, MiniButton* miniButton);
    // The log is read anew whenever this window hides: it may have saved the log.
    void rereadWhenHidden(QWidget* window);
    void readLog();
    void show(const WorkClock* runningDay);
    void recorded(const DayRecord& record);
    // The target of the day a stint arriving then belongs to, while the weekly plan is on.
    QString hoursFor(const QDateTime& arrival, const QString& hours) const;

    const FlexSettings& settings() const;

    void fillSettings(Settings& dialog) const;
    // The page "Arbeitszeit" and the timesheet's name share one store; one box tells what failed.
    void saveSettings(const Settings& dialog);
    void enterAbsence();

signals:
    void balanceChanged();
    // Absences are about to be written to the log.
    void aboutToRecord();
    // Absences reached the log: a running day on one of their dates counts them.
    void absencesRecorded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tellSettingsProblems(bool unreadable);
    QString leaveLeft();
    QStringList accountLines(const WorkClock* runningDay);
    // "Heute: ..." and "Woche: ...": the recorded week is read once a day and after the log changed.
    QStringList weekLines(const WorkClock* runningDay);

    const Clock& clock;
    const Configuration& config;
    QWidget* window;
    FlexAccount* account;
    struct Place {
        QMenuBar* menuBar = nullptr;
        QList<QWidget*> tipped;
        MiniButton* miniButton = nullptr;
    };
    Place shownOn;
    BalanceDisplay* display = nullptr;
    QDate leaveDay;
    QString leaveLine;
    std::optional<WeekSummary> recordedWeek;
    struct WeekStamp {
        QDate today;
        qint64 logSize = -1;
        QDateTime logModified;
        bool operator==(const WeekStamp& other) const
        {
            return today == other.today && logSize == other.logSize && logModified == other.logModified;
        }
    };
    WeekStamp weekStamp;
};
