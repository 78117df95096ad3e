// The yardstick for the start-up benchmark: a bare Qt window with the main window's widgets and
// menus and the balance in the menu bar, and nothing else (no secondary windows, no pictures, no files).
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// All the work up to show() counts in the time from exec to the first mapped window, so what is
// built here sets the yardstick. The window is declared after the application object and is
// therefore destroyed before it; the heap-allocated children belong to their parents and need no
// delete.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Set before any widget exists, so that each one is laid out with this font from the start.
    QApplication::setFont(QFont(QStringLiteral("helvetica"), 10));

    QWidget window;
    window.resize(310, 130);
    window.setWindowTitle(QStringLiteral("Stempuhr 0.7"));
    // The grid has four columns: row 0 holds the menu bar, row 1 the hours, button and clock, row
    // 2 the progress bar and row 3 the status line.
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(6);
    grid->setContentsMargins(2, 2, 2, 2);

    auto* menuFrame = new QFrame(&window);
    menuFrame->setMinimumSize(50, 28);
    auto* menuBar = new QMenuBar(menuFrame);
    auto* frameLayout = new QVBoxLayout(menuFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(menuBar);
    // Each menu's entries with their shortcuts.
    using Entries = QList<QPair<QString, QString>>;
    // An empty shortcut, as for the month view, gives an empty key sequence, so that entry can be
    // reached through the menu only.
    const QList<QPair<QString, Entries>> menus = {
        {QStringLiteral("&Programm"),
         {{QStringLiteral("Ein&stellungen..."), QStringLiteral("Ctrl+S")},
          {QStringLiteral("B&eenden"), QStringLiteral("Ctrl+Q")}}},
        {QStringLiteral("&Mini-Mode"), {{QStringLiteral("A&n"), QStringLiteral("Ctrl+M")}}},
        {QStringLiteral("P&rotokoll"),
         {{QStringLiteral("&Tabellarisch"), QStringLiteral("Ctrl+T")},
          {QStringLiteral("&Monatsübersicht..."), QString()},
          {QStringLiteral("&Abwesenheit eintragen..."), QStringLiteral("Ctrl+B")}}},
        {QStringLiteral("&?"), {{QStringLiteral("&Über..."), QStringLiteral("Ctrl+A")}}}};
    for (const auto& [title, entries] : menus) {
        auto* menu = new QMenu(title, &window);
        for (const auto& [entry, key] : entries) {
            auto* action = new QAction(entry, &window);
            action->setShortcut(QKeySequence(key));
            // The same action goes to the window as well as to the menu, which ties its shortcut
            // to the window itself. No slot is connected, so triggering it does nothing.
            window.addAction(action);
            menu->addAction(action);
        }
        // addMenu() does not take ownership; the menu stays a child of the window.
        menuBar->addMenu(menu);
    }
    // The flexitime balance in the menu bar's corner, in a smaller font.
    auto* balance = new QLabel(QStringLiteral("+0:00"), menuBar);
    // font() hands out a copy, so the smaller size takes effect only through setFont(). From the
    // application's 10 points this makes 8.
    QFont small = balance->font();
    small.setPointSize(small.pointSize() - 2);
    balance->setFont(small);
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Needs the menus to be in the bar already: the height comes from the first entry's geometry,
    // and constFirst() must not be called on an empty list.
    balance->setMinimumHeight(menuBar->actionGeometry(menuBar->actions().constFirst()).height());
    menuBar->setCornerWidget(balance, Qt::TopRightCorner);
    grid->addWidget(menuFrame, 0, 0, 1, 4);

    auto* hoursEdit = new QLineEdit(QStringLiteral("7.5"), &window);
    hoursEdit->setMinimumSize(45, 20);
    grid->addWidget(hoursEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Std./Tag:"), &window), 1, 0);
    auto* button = new QPushButton(QStringLiteral("Kommt"), &window);
    button->setMinimumSize(85, 30);
    grid->addWidget(button, 1, 2);
    auto* clockEdit = new QLineEdit(QStringLiteral("08:00:00"), &window);
    clockEdit->setMinimumSize(80, 20);
    clockEdit->setFrame(false);
    clockEdit->setReadOnly(true);
    clockEdit->setAlignment(Qt::AlignCenter);
    grid->addWidget(clockEdit, 1, 3);
    auto* status = new QLabel(QStringLiteral("Willkommen!"), &window);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setAlignment(Qt::AlignCenter);
    status->setAutoFillBackground(true);
    grid->addWidget(status, 3, 0, 1, 4);
    auto* progress = new QProgressBar(&window);
    progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    progress->setRange(0, 100);
    // A new progress bar stands below its minimum and shows no text; setting 0 makes it draw its
    // percentage.
    progress->setValue(0);
    progress->setAlignment(Qt::AlignCenter);
    grid->addWidget(progress, 2, 0, 1, 4);

    window.show();
    return app.exec();
}
