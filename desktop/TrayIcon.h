#pragma once

#include "DayStatus.h"

#include <QColor>
#include <QObject>
#include <QPixmap>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The icon in the desktop's tray: the day's status colour with the share of the target, the status
// line as tooltip, a click shows or hides the main window, and a menu of the main window's actions.
// Where the desktop has no tray it stays hidden until the X server tells of one, since at login the
// panel may come up after the program.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(QWidget& window, const QList<QAction*>& actions, QObject* parent = nullptr);
    ~TrayIcon() override;

    void setEnabled(bool enabled);
    bool isShown() const;
    void showStatus(const DayStatus& status);
    // A balloon at the icon, for desktops without a notification service; nothing where there is no tray.
    void notify(const QString& text);

    QSystemTrayIcon* systemTrayIcon() const { return trayIcon; }

    static QPixmap picture(const QColor& colour, int percent);
    // The program's icon in grey; null where the program's icon is not built in.
    static QPixmap stoppedPicture();
    static QColor colourOf(const DayStatus& status);

    static inline const QColor stoppedColour{160, 160, 160};
    static inline const QColor belowTargetColour{255, 0, 0};
    static inline const QColor targetReachedColour{0, 224, 56};

private slots:
    void showWhereAvailable();

private:
    void toggleWindow();

    QWidget& window;
    QSystemTrayIcon* trayIcon = nullptr;
    QMenu* menu = nullptr;
    bool enabled = false;
    bool waitingForTray = false;
    QColor shownColour;
    int shownPercent = -1;
};
