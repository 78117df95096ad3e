#pragma once

#include "Configuration.h"
#include "DayDecisions.h"
#include "DayStateKeeper.h"
#include "DayStatus.h"
#include "MainMenus.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

class AccountKeeper;
class Clock;
class ConfigurationKeeper;
class ConflictKeeper;
class DayDisplay;
class DayWriter;
class JournalWarning;
class MiniButton;
class MonthViewHolder;
class QAction;
class QGridLayout;
class RunningDay;
class SettingsDialogKeeper;
class StatTable;
class TickScheduler;
class WorkClock;

// The main window: the come/go button, the running day's display and the menus to everything else.
class Stempuhr : public QWidget {
    Q_OBJECT

public:
    explicit Stempuhr(const Clock& clock, QWidget* parent = nullptr, const QString& name = QString(),
                      Qt::WindowFlags f = {});
    ~Stempuhr() override;

    // Kommt/Geht, the Mini-Mode and Protokoll menus, Einstellungen and Beenden, for the tray icon's menu.
    QList<QAction*> desktopActions() const { return menus->desktopActions(); }
    const Configuration& configuration() const { return config; }
    // Once the first frame is up: starts reading the log for the account (in a thread of its own),
    // watches the log and the system clock, and stores a day that started with the program (two
    // synced writes the window need not wait for).
    void finishStartUp();

signals:
    // After every tick and every Kommt or Geht.
    void statusShown(const DayStatus& status);

public slots:
    bool saveSettings();
    void exitProgram();
    // Logout, shutdown or a termination signal: nobody can answer a question, so only exit mode 0
    // (or a day whose start could not be stored) stops the clock; the other modes leave the day
    // running with its last-seen moment saved. The session manager ends the program itself after
    // asking it to save; a signal ends it through endSession().
    void saveForSessionEnd();
    void endSession();
    void openSettings();
    bool updateConfig(int _type);
    bool writeDayToFile();
    bool loadConfigFile();
    void minimizeMe();
    void showAbout();
    void showTable();
    void showMonthView();

private slots:
    void button_clicked();
    void timer_signal();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Leaves the event loop; tests replace it to see that the program would end.
    virtual void quitApplication();

private:
    void connectActions();
    void decideAtStartUp();
    // Writes and shows what a decision about the running day says.
    void carryOut(const DayDecisions::Step& step);
    void resumeDay(const RunningDay& day);
    bool askAfterSleep(qint64 suspendedMsecs);
    void continueDay();
    void restoreArrival();
    void startClock();
    void haltClock();
    void stopClock();
    void go();
    void showComeGoButton(bool running);
    void announceStatus();
    void reportMissingLog();
    void showBalance();
    int autoStopLimit() const;

    const Clock& clock;
    // False while a running day lives only in memory (its start could not be stored): such a day
    // is recorded at the exit whatever the exit mode, since the next start could not resume it.
    bool runningDayStored = true;
    bool startedUp = false;
    bool storePending = false;

    AccountKeeper* account = nullptr;
    ConflictKeeper* conflicts = nullptr;
    DayWriter* dayWriter = nullptr;
    std::unique_ptr<JournalWarning> journalWarning;
    TickScheduler* ticks = nullptr;
    std::unique_ptr<WorkClock> workClock;
    std::unique_ptr<DayDisplay> display;
    std::unique_ptr<MainMenus> menus;
    std::unique_ptr<SettingsDialogKeeper> settings;
    bool clockRunning = false;
    QString goTime;
    // Where the last stop ended the day (the automatic stop's limit after a late look).
    QDateTime stopMoment;
    // The arrival moment and the last moment seen, beside the configuration file.
    DayStateKeeper dayState;
    ConfigurationKeeper* configKeeper = nullptr;
    bool askingAboutGap = false;
    Configuration config;
    MiniButton* miniButton = nullptr;
    StatTable* statTable = nullptr;
    MonthViewHolder* monthView = nullptr;
    QGridLayout* gridLayout = nullptr;
};
