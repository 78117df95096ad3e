/*
 * Tests MiniButton on its own, with a plain QWidget in place of the main window. The corner
 * arithmetic is checked first as a pure function on made-up screens, then on a real widget against
 * the primary screen, using that same function for the expected value. The remaining tests cover
 * the state after construction and the ways of leaving the mini window, which have to bring the
 * main window back.
 */
#include "MiniButton.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class tst_MiniButton : public QObject {
    Q_OBJECT

private:
    // The window flags handed to each MiniButton built here; windowProperties() checks that the
    // frameless and stay-on-top hints arrive.
    static constexpr Qt::WindowFlags miniFlags =
        Qt::CustomizeWindowHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

    static QRect primaryGeometry() { return QGuiApplication::primaryScreen()->geometry(); }

private slots:
    void cornerPosition_data();
    void cornerPosition();
    void placedOnPrimaryScreenWithoutResizing_data();
    void placedOnPrimaryScreenWithoutResizing();
    void windowProperties();
    void everyWayOutShowsMainWindow_data();
    void everyWayOutShowsMainWindow();
};

// Corner 0 is bottom right, 1 bottom left, 2 top right, and other values, negative ones included,
// mean top left. At the bottom the position keeps 30 pixels more than the size free: 768 - 20 - 30
// = 718, and 768 - 17 - 30 = 721 for size 17. The screen's own origin is added, so a primary
// screen at x 1920 gives 1920 + 1024 - 20 = 2924.
void tst_MiniButton::cornerPosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("expected");

    const QRect desktop(0, 0, 1024, 768);
    QTest::newRow("bottom right") << desktop << 20 << 0 << QPoint(1004, 718);
    QTest::newRow("bottom left") << desktop << 20 << 1 << QPoint(0, 718);
    QTest::newRow("top right") << desktop << 20 << 2 << QPoint(1004, 0);
    QTest::newRow("3 is top left") << desktop << 20 << 3 << QPoint(0, 0);
    QTest::newRow("7 is top left") << desktop << 20 << 7 << QPoint(0, 0);
    QTest::newRow("negative is top left") << desktop << 20 << -1 << QPoint(0, 0);
    QTest::newRow("size 17 bottom right") << desktop << 17 << 0 << QPoint(1007, 721);
    QTest::newRow("primary right of origin") << QRect(1920, 0, 1024, 768) << 20 << 0 << QPoint(2924, 718);
    QTest::newRow("primary left of origin") << QRect(-1024, 100, 1024, 768) << 20 << 1 << QPoint(-1024, 818);
    QTest::newRow("offset top left") << QRect(-1024, 100, 1024, 768) << 20 << 5 << QPoint(-1024, 100);
}

void tst_MiniButton::cornerPosition()
{
    QFETCH(QRect, screen);
    QFETCH(int, size);
    QFETCH(int, corner);
    QFETCH(QPoint, expected);

    QCOMPARE(MiniButton::cornerPosition(screen, size, corner), expected);
}

void tst_MiniButton::placedOnPrimaryScreenWithoutResizing_data()
{
    QTest::addColumn<int>("corner");
    for (int corner : {0, 1, 2, 3, 7})
        QTest::addRow("corner %d", corner) << corner;
}

// setPosition() takes a size, but uses it for the position alone: after 20 the window sits where a
// 20 pixel button would, while it and the inner button keep the 17 pixels given to the
// constructor.
void tst_MiniButton::placedOnPrimaryScreenWithoutResizing()
{
    QFETCH(int, corner);

    QWidget mainWindow;
    auto* mini = new MiniButton(&mainWindow, QStringLiteral("mini"), true, 17, miniFlags, 0);
    QCOMPARE(mini->pos(), MiniButton::cornerPosition(primaryGeometry(), 17, 0));

    mini->setPosition(20, corner);
    QCOMPARE(mini->buttonSize, 20);
    QCOMPARE(mini->corner, corner);
    QCOMPARE(mini->pos(), MiniButton::cornerPosition(primaryGeometry(), 20, corner));
    QCOMPARE(mini->size(), QSize(17, 17));
    QCOMPARE(mini->mButton->geometry(), QRect(0, 0, 17, 17));

    mini->show();
    QVERIFY(QTest::qWaitForWindowExposed(mini));
    // Compared again once exposed, because showing a window can move or resize it.
    QCOMPARE(mini->pos(), MiniButton::cornerPosition(primaryGeometry(), 20, corner));
    QCOMPARE(mini->size(), QSize(17, 17));
}

void tst_MiniButton::windowProperties()
{
    QWidget mainWindow;
    MiniButton* mini = new MiniButton(&mainWindow, QStringLiteral("mini"), true, 17, miniFlags, 0);

    QCOMPARE(mini->objectName(), QStringLiteral("mini"));
    QCOMPARE(mini->mainWindow, &mainWindow);
    QCOMPARE(mini->windowTitle(), QStringLiteral("Stempuhr Mini"));
    QVERIFY(mini->isModal());
    QVERIFY(mini->isWindow());
    QVERIFY(mini->isHidden());
    QVERIFY(mini->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(mini->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(mini->palette().color(QPalette::Button), QColor(255, 0, 0));

    // The inner button is the sole child widget and there is no layout, so nothing but explicit
    // geometry calls gives it its size.
    QCOMPARE(mini->findChildren<QWidget*>(), QList<QWidget*>{mini->mButton});
    QCOMPARE(mini->mButton->objectName(), QStringLiteral("mButton"));
    QCOMPARE(mini->mButton->toolTip(), QStringLiteral("Stempuhr"));
    QVERIFY(mini->mButton->text().isEmpty());
    QVERIFY(mini->mButton->icon().isNull());
    QVERIFY(!mini->layout());
    QCOMPARE(mini->mButton->palette().color(QPalette::Button), QColor(255, 0, 0));
}

void tst_MiniButton::everyWayOutShowsMainWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << QStringLiteral("click");
    QTest::newRow("space on the button") << QStringLiteral("space");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("close request") << QStringLiteral("close");
}

// Each way starts from a visible mini window and a main window that has never been shown. The
// position set before must still hold when the main window appears, and the mini window must be
// gone.
void tst_MiniButton::everyWayOutShowsMainWindow()
{
    QFETCH(QString, how);

    QWidget mainWindow;
    mainWindow.move(100, 120);
    auto* mini = new MiniButton(&mainWindow, QStringLiteral("mini"), true, 17, miniFlags, 0);
    mini->show();
    QVERIFY(QTest::qWaitForWindowExposed(mini));
    QVERIFY(mainWindow.isHidden());

    // Input goes to the widget that would receive it: click and space to the inner button, Escape
    // to the window. The last case closes the QWindow, which exists only once the widget has been
    // shown, so the request arrives the way one from the window system does.
    if (how == QLatin1String("click"))
        QTest::mouseClick(mini->mButton, Qt::LeftButton);
    else if (how == QLatin1String("space"))
        QTest::keyClick(mini->mButton, Qt::Key_Space);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(mini, Qt::Key_Escape);
    else
        QVERIFY(mini->windowHandle()->close());

    QVERIFY(mainWindow.isVisible());
    QCOMPARE(mainWindow.pos(), QPoint(100, 120));
    QVERIFY(!mini->isVisible());
}

QTEST_MAIN(tst_MiniButton)
#include "tst_minibutton.moc"
