#pragma once

#include <QCoreApplication>
#include <QList>

#include <memory>

class QAction;
class QGridLayout;
class QIcon;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

// The main window's actions and its menu bar (Programm, Mini-Mode, Protokoll, ?). The actions belong
// to the window, which carries their shortcuts; the window connects them.
class MainMenus {
    Q_DECLARE_TR_FUNCTIONS(MainMenus)

public:
    struct Actions {
        QAction* comeGo;
        QAction* exit;
        QAction* settings;
        QAction* mini;
        QAction* table;
        QAction* month;
        QAction* year;
        QAction* absence;
        QAction* about;
    };

    MainMenus(QWidget* window, QGridLayout* grid);
    ~MainMenus();

    const Actions& actions() const { return all; }
    QMenuBar* bar() const { return menuBar; }
    // Kommt/Geht, the Mini-Mode and Protokoll menus, Einstellungen and Beenden, for the tray icon's menu.
    QList<QAction*> desktopActions() const;

private:
    QAction* createAction(const QIcon& icon, const QString& menuText, const QString& text, const QString& accel);
    void createMenus(QGridLayout* grid);

    QWidget* window;
    Actions all{};
    QMenuBar* menuBar = nullptr;
    std::unique_ptr<QMenu> programMenu;
    std::unique_ptr<QMenu> miniMenu;
    std::unique_ptr<QMenu> logMenu;
    std::unique_ptr<QMenu> helpMenu;
};
