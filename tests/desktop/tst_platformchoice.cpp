/*
 * Checks which Qt platform PlatformChoice prefers for a given environment and command line. Each
 * row lists variables and arguments, and preferred() builds a process environment and an argv from
 * them, so the variables of the machine running the test play no part. An empty expected value
 * means that no preference is given and the choice stays with Qt.
 */
#include "PlatformChoice.h"

#include <QProcessEnvironment>
#include <QTest>

class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void preferred_data();
    void preferred();
};

void TestPlatformChoice::preferred_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    const QStringList none;
    QTest::newRow("Wayland with XWayland")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}) << none << QByteArray("xcb");
    // The session type is enough to recognise Wayland, even without WAYLAND_DISPLAY.
    QTest::newRow("session type only") << QStringList({"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}) << none
                                       << QByteArray("xcb");
    QTest::newRow("Wayland without X display") << QStringList({"WAYLAND_DISPLAY=wayland-0"}) << none << QByteArray();
    QTest::newRow("X11 session") << QStringList({"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}) << none << QByteArray();
    QTest::newRow("the user's platform wins")
        << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}) << none << QByteArray();
    QTest::newRow("a platform argument wins") << QStringList({"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"})
                                              << QStringList({"-platform", "wayland"}) << QByteArray();
}

void TestPlatformChoice::preferred()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);
    QProcessEnvironment environment;
    // The name is the part before the first equals sign and the value is all that follows, so
    // "DISPLAY=:0" gives DISPLAY and ":0".
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QList<QByteArray> storage = {"stempuhr"};
    for (const QString& argument : arguments)
        storage << argument.toLocal8Bit();
    std::vector<char*> argv;
    // The pointers are taken only once storage is complete, and storage has to outlive the call,
    // because argv points into its byte arrays.
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    QCOMPARE(PlatformChoice::preferred(environment, int(argv.size()), argv.data()), expected);
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
