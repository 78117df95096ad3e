#pragma once

#include "ConfigFile.h"
#include "Configuration.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class Clock;
class FlexAccount;
class MiniButton;
class MonthWindow;
class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTimer;
class Settings;
class StatTable;
class WorkClock;

// The main window: the come/go button, the running day's display and the menus to everything else.
class Stempuhr : public QWidget {
    Q_OBJECT

public:
    explicit Stempuhr(const Clock& clock, QWidget* parent = nullptr, const QString& name = QString(),
                      Qt::WindowFlags f = {});
    ~Stempuhr() override;

public slots:
    virtual void worktime_changed();
    bool saveSettings();
    void exitProgram();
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
    // Reads the log again when the log table closes, since saving the table may have changed it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Leaves the event loop; tests replace it to see that the program would end.
    virtual void quitApplication();

private:
    void createSecondaryWindows();
    void createActions();
    void createMenus();
    void createWidgets();
    QAction* createAction(const QPixmap& icon, const QString& menuText, const QString& text, const QString& accel);
    void decideAtStartUp();
    void resumeDay();
    void startClock();
    void stopClock();
    void go();
    void showComeGoButton(bool running);
    void showDayProgress();
    void showStatusColour(const QColor& colour);
    bool autoStopDue() const;
    void loadFlexAccount();
    void readBalance();
    void showBalance();
    void enterAbsence();

    ConfigFile configFile() const;

    const Clock& clock;
    // Set when an existing configuration file could not be read: it is then never overwritten.
    bool configFileProtected = false;

    QFrame* menuFrame = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* exitAction = nullptr;
    QAction* settingsAction = nullptr;
    QAction* miniAction = nullptr;
    QAction* tableAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* monthAction = nullptr;
    QAction* absenceAction = nullptr;
    QLabel* balanceLabel = nullptr;
    FlexAccount* flexAccount = nullptr;
    QLineEdit* hoursEdit = nullptr;
    QLabel* hoursLabel = nullptr;
    QPushButton* comeGoButton = nullptr;
    QLineEdit* clockEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QTimer* tickTimer = nullptr;
    std::unique_ptr<WorkClock> workClock;
    bool clockRunning = false;
    QString goTime;
    Configuration config;
    std::unique_ptr<QMenu> programMenu;
    std::unique_ptr<QMenu> miniMenu;
    std::unique_ptr<QMenu> logMenu;
    std::unique_ptr<QMenu> helpMenu;
    Settings* settingsDialog = nullptr;
    MiniButton* miniButton = nullptr;
    StatTable* statTable = nullptr;
    MonthWindow* monthWindow = nullptr;
    int timerInterval = 1000;
    QString configDir;
    QPixmap comeIcon;
    QPixmap goIcon;
    QPixmap settingsIcon;
    QPixmap exitIcon;
    QPixmap miniIcon;
    QPixmap tableIcon;
    QGridLayout* gridLayout = nullptr;
};
