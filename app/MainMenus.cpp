/*
 * Creates the main window's actions and sorts them into four menus on a menu bar in the top row of
 * the grid. The actions come first, since createMenus() only places what already exists. What they
 * do is not decided here: the window fetches them through actions() and connects them, and
 * desktopActions() offers a selection for use outside the window.
 */
#include "MainMenus.h"

#include "XpmIconEngine.h"

#include "exitIcon.xpm"
#include "miniIcon.xpm"
#include "settingsIcon.xpm"
#include "tableIcon.xpm"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

MainMenus::MainMenus(QWidget* window, QGridLayout* grid)
    : window(window)
{
    all.exit = createAction(XpmIconEngine::icon(exitIcon_xpm), tr("B&eenden"), tr("Beenden"), tr("Ctrl+Q"));
    all.settings =
        createAction(XpmIconEngine::icon(settingsIcon_xpm), tr("Ein&stellungen..."), tr("Einstellungen"), tr("Ctrl+S"));
    all.mini = createAction(XpmIconEngine::icon(miniIcon_xpm), tr("A&n"), tr("Minimize"), tr("Ctrl+M"));
    all.table = createAction(XpmIconEngine::icon(tableIcon_xpm), tr("&Tabellarisch"), tr("ShowStats"), tr("Ctrl+T"));
    all.absence = createAction(QIcon(), tr("&Abwesenheit eintragen..."), tr("Abwesenheit"), tr("Ctrl+B"));
    all.about = createAction(QIcon(), tr("&Über..."), tr("About"), tr("Ctrl+A"));
    // The come/go button's own action, shared with the tray icon; it needs no shortcut of its own.
    all.comeGo = new QAction(tr("Kommt"), window);
    // These two have no shortcut, so they need no createAction() and are not added to the window
    // itself; their menu is enough.
    all.month = new QAction(tr("&Monatsübersicht..."), window);
    all.month->setIconText(tr("Monatsübersicht"));
    all.year = new QAction(tr("&Jahresübersicht..."), window);
    all.year->setIconText(tr("Jahresübersicht"));
    createMenus(grid);
}

// Defined here because the header only forward-declares QMenu, and deleting through unique_ptr
// needs the complete type.
MainMenus::~MainMenus() = default;

QAction* MainMenus::createAction(const QIcon& icon, const QString& menuText, const QString& text, const QString& accel)
{
    auto* action = new QAction(icon, menuText, window);
    // Without a text of its own, an action derives its icon text from the menu text.
    action->setIconText(text);
    action->setShortcut(QKeySequence(accel));
    // Shortcuts of actions that live only in closed menus would never fire; the window carries them.
    window->addAction(action);
    return action;
}

// The two menu actions belong to their menus, so the returned pointers for them are valid only as
// long as this object lives.
QList<QAction*> MainMenus::desktopActions() const
{
    // The Mini-Mode and Protokoll menus themselves, so that the tray shows their titles and everything in them.
    return {all.comeGo, miniMenu->menuAction(), logMenu->menuAction(), all.settings, all.exit};
}

void MainMenus::createMenus(QGridLayout* grid)
{
    auto* menuFrame = new QFrame(window);
    menuFrame->setMinimumSize(50, 28);
    menuBar = new QMenuBar(menuFrame);
    menuBar->setObjectName(QStringLiteral("My menu bar"));
    auto* frameLayout = new QVBoxLayout(menuFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(menuBar);

    // Created without a parent and held by unique_ptr, because QMenuBar::addMenu() does not take
    // ownership of a menu given to it.
    programMenu = std::make_unique<QMenu>();
    miniMenu = std::make_unique<QMenu>();
    logMenu = std::make_unique<QMenu>();
    helpMenu = std::make_unique<QMenu>();
    programMenu->addAction(all.settings);
    programMenu->addAction(all.exit);
    miniMenu->addAction(all.mini);
    logMenu->addAction(all.table);
    logMenu->addAction(all.month);
    logMenu->addAction(all.year);
    logMenu->addAction(all.absence);
    helpMenu->addAction(all.about);
    programMenu->setTitle(tr("&Programm"));
    miniMenu->setTitle(tr("&Mini-Mode"));
    logMenu->setTitle(tr("P&rotokoll"));
    helpMenu->setTitle(tr("&?"));
    // The order of this list is the order of the titles on the bar.
    for (QMenu* menu : {programMenu.get(), miniMenu.get(), logMenu.get(), helpMenu.get()})
        menuBar->addMenu(menu);

    // Row 0 across all four columns; DayDisplay fills rows 1 to 3 of the same grid.
    grid->addWidget(menuFrame, 0, 0, 1, 4);
}
