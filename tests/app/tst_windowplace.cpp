/*
 * Opens the program's windows one at a time and compares where they land with places worked out
 * beforehand or by WindowPlace::fitted(). A short name ties the parts together: the data rows give
 * it, window() builds the widget for it, and the place is stored under it in the settings.
 * initTestCase() makes sure of the screen's size first, since the expected rectangles are written
 * out for that size. init() starts the program anew before every data row, with the log that the
 * table, month and year windows then read.
 */
#include "AbsenceDialog.h"
#include "MessageBox.h"
#include "MonthWindow.h"
#include "RecoveryDialog.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "StatTable.h"
#include "StempuhrFixture.h"
#include "WindowPlace.h"
#include "YearWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

// Every window on a screen of 1024 x 768 pixels, and the place each remembers.
class TestWindowPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fittedIntoTheScreen_data();
    void fittedIntoTheScreen();
    void everyWindowFitsASmallScreen_data();
    void everyWindowFitsASmallScreen();
    void placeIsRememberedWithinTheScreen_data();
    void placeIsRememberedWithinTheScreen();
    void dialogsOpenCentred_data();
    void dialogsOpenCentred();
    void boxesOpenCentred_data();
    void boxesOpenCentred();

private:
    StempuhrFixture f;
    std::unique_ptr<QWidget> window(const QString& name);
};

// If this comparison fails, Qt Test runs none of the tests, which spares a long list of misleading
// rectangles.
void TestWindowPlace::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
}

void TestWindowPlace::init()
{
    f.setUp();
    // The remark of 2000 letters is there for its width: a window that grew with its content would
    // reach far beyond the screen.
    f.writeFile(QStringLiteral("times.csv"), "14.10.2004 (Do);08:00:00;16:30:00;+1:00;" + QByteArray(2000, 'x') + "\n");
    f.startWith(StempuhrFixture::defaultConfig);
}

void TestWindowPlace::cleanup()
{
    f.tearDown();
}

// Both directions are fitted separately: the size is cut to the screen first, then the position is
// moved just as far as needed. A window 1140 wide becomes 1024 and can only start at 0, while its
// y of 50 stays.
void TestWindowPlace::fittedIntoTheScreen_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("fitted");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("inside stays") << QRect(100, 50, 600, 400) << QMargins() << QRect(100, 50, 600, 400);
    QTest::newRow("too wide") << QRect(100, 50, 1140, 680) << QMargins() << QRect(0, 50, 1024, 680);
    // The farthest place that still shows the whole window is 1024 - 600 = 424 and 768 - 400 =
    // 368.
    QTest::newRow("off to the right and below")
        << QRect(2000, 1500, 600, 400) << QMargins() << QRect(424, 368, 600, 400);
    QTest::newRow("above and left of it") << QRect(-900, -50, 600, 400) << QMargins() << QRect(0, 0, 600, 400);
    QTest::newRow("larger than the screen") << QRect(-10, -10, 3000, 2000) << QMargins() << screen;
    // The rectangles are without the frame, so it has to be taken off the screen: 1024 - 4 - 4
    // leaves a width of 1016, starting at 4 and below the 30 of the title bar. The height of 680
    // still fits with its 34 of frame and stays.
    QTest::newRow("with its frame") << QRect(0, 0, 1140, 680) << QMargins(4, 30, 4, 4) << QRect(4, 30, 1016, 680);
    QTest::newRow("a second screen's place") << QRect(1400, 100, 600, 400) << QMargins() << QRect(424, 100, 600, 400);
}

void TestWindowPlace::fittedIntoTheScreen()
{
    QFETCH(QRect, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QRect, fitted);
    QCOMPARE(WindowPlace::fitted(wanted, QRect(0, 0, 1024, 768), frame), fitted);
}

// Builds the window for a name, filled but not yet shown and without a parent; the caller owns it.
// A name without a branch of its own ends at the recovery dialog, so a new window needs its branch
// above that.
std::unique_ptr<QWidget> TestWindowPlace::window(const QString& name)
{
    const QDate today = f.clock->currentDate();
    if (name == QLatin1String("table")) {
        auto table = std::make_unique<StatTable>();
        table->setFileName(QStringLiteral("times.csv"));
        table->loadFromFile();
        return table;
    }
    if (name == QLatin1String("settings")) {
        auto settings = std::make_unique<Settings>();
        settings->ensureBuilt();
        return settings;
    }
    if (name == QLatin1String("month")) {
        auto month = std::make_unique<MonthWindow>(*f.clock);
        month->open(QStringLiteral("times.csv"), QStringLiteral(";"), QStringLiteral("7.5"));
        return month;
    }
    if (name == QLatin1String("year")) {
        auto year = std::make_unique<YearWindow>(*f.clock);
        year->open(QStringLiteral("times.csv"), QStringLiteral(";"), QStringLiteral("7.5"));
        return year;
    }
    if (name == QLatin1String("absence"))
        return std::make_unique<AbsenceDialog>(today);
    // Yesterday at 08:00 by the fixture's clock; the two later times are 18:00 and 16:00 of the
    // same day. The date in the question is written out and has to agree with that clock.
    const QDateTime arrival(today.addDays(-1), QTime(8, 0));
    return std::make_unique<RecoveryDialog>(RecoveryQuestion::Request{
        nullptr, QStringLiteral("Vergessen zu gehen?"),
        QStringLiteral("Am Mittwoch, 13.10.2004, lief die Stempuhr seit 08:00:00 und wurde nicht beendet.\n"
                       "Wann bist Du gegangen?"),
        arrival, arrival.addSecs(10 * 3600), arrival.addSecs(8 * 3600), true});
}

void TestWindowPlace::everyWindowFitsASmallScreen_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"main", "table", "settings", "month", "year", "absence", "recovery"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowPlace::everyWindowFitsASmallScreen()
{
    QFETCH(QString, name);
    std::unique_ptr<QWidget> own;
    // The main window belongs to the fixture and is only borrowed. The others are held by own
    // until the test ends.
    QWidget* shown = f.window.get();
    if (name != QLatin1String("main")) {
        own = window(name);
        shown = own.get();
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A window cannot be made smaller than the larger of these two sizes. If that exceeded the
    // screen, no fitting could help, so it is checked apart from the place, and the message gives
    // the size to look for.
    const QSize least = shown->minimumSizeHint().expandedTo(shown->minimumSize());
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    QVERIFY2(screen.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1 %2 x %3")
                                                                     .arg(name)
                                                                     .arg(shown->frameGeometry().width())
                                                                     .arg(shown->frameGeometry().height())));
}

// The restored place follows the rule of fitted(): 1024 - 640 = 384 and 768 - 500 = 268 for the
// table, the whole screen for the year window of 1400 x 900, and x = 0 for the dialog left at
// -2000.
void TestWindowPlace::placeIsRememberedWithinTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("restored");
    QTest::newRow("table where it was") << "table" << QRect(200, 100, 640, 500) << QRect(200, 100, 640, 500);
    QTest::newRow("year from a larger screen") << "year" << QRect(-20, 0, 1400, 900) << QRect(0, 0, 1024, 768);
    QTest::newRow("month where it was") << "month" << QRect(10, 20, 900, 600) << QRect(10, 20, 900, 600);
    QTest::newRow("table on a screen that has gone")
        << "table" << QRect(1500, 900, 640, 500) << QRect(384, 268, 640, 500);
    QTest::newRow("absence on a screen that has gone")
        << "absence" << QRect(-2000, 300, 400, 200) << QRect(0, 300, 400, 200);
}

void TestWindowPlace::placeIsRememberedWithinTheScreen()
{
    QFETCH(QString, name);
    QFETCH(QRect, left);
    QFETCH(QRect, restored);
    {
        // The window is hidden and destroyed before the store is loaded below, so the place
        // written by hand is the last one stored.
        const std::unique_ptr<QWidget> first = window(name);
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        first->setGeometry(left);
        first->hide();
    }
    // What a larger screen left behind, stored by hand where the window cannot place itself.
    SettingsStore store;
    QCOMPARE(store.load(), SettingsStore::Status::Read);
    // The key has to be the one the window itself reads; a name that differs from it would leave
    // the new window at its default place.
    store.setValue(QStringLiteral("windows/") + name, left);
    QVERIFY(store.save());

    const std::unique_ptr<QWidget> again = window(name);
    again->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QCOMPARE(again->geometry(), restored);
}

// Each dialog runs twice, because a main window that is not shown yet has no place worth centring
// on and the screen takes its part.
void TestWindowPlace::dialogsOpenCentred_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mainShown");
    for (const char* name : {"table", "settings", "absence", "recovery"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 on the main window").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 before the main window").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << false;
    }
}

void TestWindowPlace::dialogsOpenCentred()
{
    QFETCH(QString, name);
    QFETCH(bool, mainShown);
    if (mainShown) {
        // Moved away from the middle, so that centring on the main window and centring on the
        // screen give different results.
        f.window->move(500, 350);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }
    // Comes without a parent. The flags are handed on when it gets one below, because setParent()
    // without them would turn the dialog into a plain child drawn inside the main window.
    const std::unique_ptr<QWidget> dialog = window(name);
    // As the program makes them: children of the main window, shown or not yet.
    dialog->setParent(f.window.get(), dialog->windowFlags());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint wanted = mainShown ? f.window->frameGeometry().center() : screen.center();
    // Only the size is taken from the dialog; the place is worked out here. Near the edge the
    // centred rectangle may stick out of the screen, so it is fitted before the comparison, which
    // allows 4 pixels in all.
    QRect expected(QPoint(), dialog->frameGeometry().size());
    expected.moveCenter(wanted);
    expected = WindowPlace::fitted(expected, screen);
    QVERIFY2((dialog->frameGeometry().center() - expected.center()).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2 instead of %3,%4")
                            .arg(dialog->frameGeometry().center().x())
                            .arg(dialog->frameGeometry().center().y())
                            .arg(expected.center().x())
                            .arg(expected.center().y())));
    dialog->hide();
    // Leaves the unique_ptr as the only owner again.
    dialog->setParent(nullptr);
}

void TestWindowPlace::boxesOpenCentred_data()
{
    QTest::addColumn<bool>("mainShown");
    QTest::newRow("on the main window") << true;
    QTest::newRow("before the main window") << false;
}

void TestWindowPlace::boxesOpenCentred()
{
    QFETCH(bool, mainShown);
    if (mainShown) {
        f.window->move(100, 80);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    }
    // The real box, looked at once it is up.
    f.boxes.reset();
    QPoint centre;
    // The call to warning() does not return while the box is open, so the look at it has to be
    // arranged beforehand: the timer fires inside the box's own event loop. Escape then closes the
    // box and lets the test go on.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        centre = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    MessageBox::warning(f.window.get(), QStringLiteral("Tag verwerfen?"), QStringLiteral("Soll er verworfen werden?"),
                        {QStringLiteral("&Verwerfen"), QStringLiteral("&Zurück")}, 1, 1);
    // No fitting is reckoned in, unlike for the dialogs: from 100,80 the main window's centre has
    // to leave enough room for a small box on all sides.
    const QPoint wanted =
        mainShown ? f.window->frameGeometry().center() : QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2(
        (centre - wanted).manhattanLength() <= 4,
        qPrintable(
            QStringLiteral("%1,%2 instead of %3,%4").arg(centre.x()).arg(centre.y()).arg(wanted.x()).arg(wanted.y())));
}

QTEST_MAIN(TestWindowPlace)
#include "tst_windowplace.moc"
