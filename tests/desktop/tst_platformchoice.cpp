/*
 * Checks which Qt platform the program picks, what it says when no window can open, and the note
 * on mini mode under Wayland. The tests of preferred and obstacle are tables: a row gives the
 * environment, the arguments and whether the Wayland plugin is there, and all three are passed in,
 * so the process's own variables do not matter. The tests of apply work on the real environment
 * and on a writable argv, where its effects are read back. The two tables belong together: where
 * preferred has nothing to fall back on, obstacle supplies the message.
 */
#include "MessageBoxRecorder.h"
#include "PlatformChoice.h"
#include "WaylandMiniNote.h"

#include <QProcessEnvironment>
#include <QTest>

namespace {
// Splits each entry at its first equals sign only, so a value may contain further ones: "A=b=c"
// becomes A with the value "b=c".
QProcessEnvironment environmentOf(const QStringList& variables)
{
    // Starts empty rather than from the system's environment, so a variable that a row does not
    // name counts as unset.
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return environment;
}

// argv as main() receives it.
struct Arguments {
    explicit Arguments(const QStringList& arguments)
    {
        storage << "stempuhr";
        for (const QString& argument : arguments)
            storage << argument.toLocal8Bit();
        // The pointers are taken once storage is complete. The buffers belong to storage, so argv
        // holds only as long as its entries are left alone.
        for (QByteArray& argument : storage)
            argv.push_back(argument.data());
    }
    // Counts the program name too: "-platform wayland" gives 3, with the platform's name at index
    // 2.
    int argc() const { return int(argv.size()); }

    QList<QByteArray> storage;
    std::vector<char*> argv;
};

// Both messages are compared in full, so a change of their wording in the program has to be
// repeated here.
const QString noDisplay = QStringLiteral("stempuhr: Keine Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist "
                                         "gesetzt): Das Fenster braucht eine grafische Sitzung. --saldo, --feiertage "
                                         "und --monat antworten auch ohne.");
const QString noWayland = QStringLiteral("stempuhr: Für Wayland fehlt Qt das Paket qt6-wayland (als root: apt-get "
                                         "install qt6-wayland); unter X11 startet das Fenster auch ohne es.");
} // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void preferred_data();
    void preferred();
    void obstacle_data();
    void obstacle();
    void paintsWithoutSharedMemoryUnlessTold();
    void waylandArgumentFallsBackLikeTheVariable();
    void miniModeUnderWaylandIsExplainedOnce();
};

// An empty expected value means that preferred names no platform, be it because the user's choice
// stands or because there is nothing better to offer.
void TestPlatformChoice::preferred_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("waylandInstalled");
    QTest::addColumn<QByteArray>("expected");
    const QStringList none;
    // X wins when both displays are there, even with the Wayland plugin installed; without
    // DISPLAY, two rows further down, nothing is preferred.
    QTest::newRow("Wayland with XWayland")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}) << none << true << QByteArray("xcb");
    QTest::newRow("session type only") << QStringList({"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}) << none << true
                                       << QByteArray("xcb");
    QTest::newRow("Wayland without X display")
        << QStringList({"WAYLAND_DISPLAY=wayland-0"}) << none << true << QByteArray();
    QTest::newRow("X11 session") << QStringList({"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}) << none << true << QByteArray();
    QTest::newRow("the user's platform wins")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}) << none << true
        << QByteArray();
    QTest::newRow("a platform argument wins") << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"})
                                              << QStringList({"-platform", "wayland"}) << true << QByteArray();
    // The same request is left alone in the row "the user's platform wins". Only the missing
    // plugin turns it into xcb, and only because DISPLAY offers a way out.
    QTest::newRow("Wayland asked for without its plugin, X there")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}) << none << false
        << QByteArray("xcb");
    QTest::newRow("Wayland argument without its plugin, X there")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}) << QStringList({"-platform", "wayland"}) << false
        << QByteArray("xcb");
    QTest::newRow("Wayland argument without its plugin, no X")
        << QStringList({"WAYLAND_DISPLAY=wayland-0"}) << QStringList({"-platform", "wayland"}) << false << QByteArray();
    // With no X display there is no fallback, so the result is empty. The same input in
    // obstacle_data yields the message about the missing package.
    QTest::newRow("Wayland asked for without its plugin, no X")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}) << none << false << QByteArray();
}

void TestPlatformChoice::preferred()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, waylandInstalled);
    QFETCH(QByteArray, expected);
    Arguments argv(arguments);
    QCOMPARE(PlatformChoice::preferred(environmentOf(variables), argv.argc(), argv.argv.data(), waylandInstalled),
             expected);
}

// An empty expected text means that nothing stands in the way of the window.
void TestPlatformChoice::obstacle_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("waylandInstalled");
    QTest::addColumn<QString>("expected");
    const QStringList none;
    QTest::newRow("X display") << QStringList({"DISPLAY=:0"}) << none << false << QString();
    QTest::newRow("no display at all") << QStringList() << none << true << noDisplay;
    // Naming a platform does not help when its display is missing, whereas offscreen, in the next
    // row, needs none.
    QTest::newRow("X11 asked for, no display") << QStringList({"QT_QPA_PLATFORM=xcb"}) << none << true << noDisplay;
    QTest::newRow("offscreen is the user's choice")
        << QStringList({"QT_QPA_PLATFORM=offscreen"}) << none << false << QString();
    QTest::newRow("Wayland asked for and there")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}) << none << true << QString();
    QTest::newRow("Wayland asked for, plugin missing")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland"}) << none << false << noWayland;
    // DISPLAY alone does not lift the obstacle while the arguments still name wayland. The
    // spelling with two dashes counts as well.
    QTest::newRow("Wayland argument, plugin missing")
        << QStringList({"DISPLAY=:0"}) << QStringList({"--platform", "wayland"}) << false << noWayland;
    QTest::newRow("Wayland session only, plugin missing")
        << QStringList({"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}) << none << false << noWayland;
}

void TestPlatformChoice::obstacle()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, waylandInstalled);
    QFETCH(QString, expected);
    Arguments argv(arguments);
    QCOMPARE(PlatformChoice::obstacle(environmentOf(variables), argv.argc(), argv.argv.data(), waylandInstalled),
             expected);
}

void TestPlatformChoice::waylandArgumentFallsBackLikeTheVariable()
{
    // With the plugin installed the argument could be honoured, and there would be no fallback to
    // observe.
    if (PlatformChoice::waylandInstalled())
        QSKIP("Qt's Wayland plugin is installed here");
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing; the restoring loop relies on that difference.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    // Cleared so that the argument is the only request for a platform.
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":0");
    Arguments argv({"-platform", "wayland"});
    // With an X display the window starts there, as QT_QPA_PLATFORM=wayland does, instead of exiting.
    const bool starts = PlatformChoice::apply(argv.argc(), argv.argv.data());
    // Copied out of argv after the call, because the fallback shows in the argument itself:
    // "wayland" at index 2 has become "xcb".
    const QByteArray asked = argv.argv.at(2);
    for (const auto& [name, value] : {std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"DISPLAY", display}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Checked only after the variables are restored: a failing QVERIFY returns at once and would
    // leave the altered environment to the tests that follow.
    QVERIFY(starts);
    QCOMPARE(asked, QByteArray("xcb"));
}

void TestPlatformChoice::miniModeUnderWaylandIsExplainedOnce()
{
    MessageBoxRecorder boxes;
    // The call for xcb must neither show a box nor use up the one showing. Of the two Wayland
    // names that follow, only the first may bring it up.
    WaylandMiniNote::tellOnce(nullptr, QStringLiteral("xcb"));
    QVERIFY(boxes.requests.isEmpty());
    WaylandMiniNote::tellOnce(nullptr, QStringLiteral("wayland-egl"));
    WaylandMiniNote::tellOnce(nullptr, QStringLiteral("wayland"));
    QCOMPARE(boxes.captions(), QStringList{"Mini-Mode unter Wayland"});
    QVERIFY(boxes.requests.constFirst().text.contains(QStringLiteral("nicht im Vordergrund")));
}

void TestPlatformChoice::paintsWithoutSharedMemoryUnlessTold()
{
    // argv takes pointers to writable characters, hence an array instead of a literal. The closing
    // null is not counted in the 1 passed as argc.
    char name[] = "stempuhr";
    char* argv[] = {name, nullptr};
    qunsetenv("QT_XCB_NO_MITSHM");
    PlatformChoice::apply(1, argv);
    QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("1"));
    // A value that is already there, even "0", has to survive apply; only the unset variable
    // becomes "1".
    qputenv("QT_XCB_NO_MITSHM", "0");
    PlatformChoice::apply(1, argv);
    QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
}

// Without a GUI application no platform plugin is loaded, so the tests can change the variables
// that choose one.
QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
