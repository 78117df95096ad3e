#pragma once

#include "DayStatus.h"
#include "DesktopOptions.h"
#include "WorkdayNotices.h"

#include <QObject>

class Clock;
class DesktopNotifier;
class SignalWatcher;
class Stempuhr;
class TrayIcon;

// Connects the main window to the desktop: a logout, a shutdown or a termination signal applies the
// exit mode without asking; the tray icon mirrors the day; the day's notices reach the desktop's
// notification service; closing the window may hide it to the tray.
class DesktopIntegration : public QObject {
    Q_OBJECT

public:
    DesktopIntegration(Stempuhr& window, const Clock& clock, SignalWatcher* signalWatcher = nullptr,
                       QObject* parent = nullptr);

    TrayIcon* trayIcon() const { return tray; }
    DesktopNotifier* notifier() const { return desktopNotifier; }

signals:
    void noticeGiven(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The law's hints with the limits and the paragraph of the day's profile.
    static QString textOf(WorkdayNotices::Notice notice, const LawRules::Rule* rule);
    void applyOptions();
    void showStatus(const DayStatus& status);
    void beginStint(const DayStatus& status);
    void give(const std::vector<WorkdayNotices::Notice>& due);

    Stempuhr& window;
    const Clock& clock;
    TrayIcon* tray = nullptr;
    DesktopNotifier* desktopNotifier = nullptr;
    DesktopOptions options;
    WorkdayNotices notices;
    bool wasRunning = false;
};
