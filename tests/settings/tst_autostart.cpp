/*
 * Tests switching the program's start at login on and off, which comes down to a desktop entry in
 * the user's autostart directory. Each test function and data row gets an empty temporary home
 * from init, so the tests never touch the real one and none sees files another has left. The path
 * is checked first, then a full round of enabling and disabling, then two obstacles in the file
 * system.
 */
#include "Autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void entryPathFollowsXdgConfigHome_data();
    void entryPathFollowsXdgConfigHome();
    void roundTripWritesThePackagesEntry();
    void failureIsReportedAndChangesNothing();

private:
    std::unique_ptr<QTemporaryDir> home;
};

void TestAutostart::init()
{
    // Replacing the old directory object deletes that directory with whatever the previous test
    // wrote.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("HOME", QFile::encodeName(home->path()));
    // Undoes the value that a data row of entryPathFollowsXdgConfigHome may have set, since the
    // environment lasts for the whole process.
    qunsetenv("XDG_CONFIG_HOME");
}

void TestAutostart::entryPathFollowsXdgConfigHome_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("expected");
    // HOME is a placeholder here: the data rows are made before init creates the directory for a
    // row, so the real path is filled in by the test.
    QTest::newRow("unset") << QString() << QStringLiteral("HOME/.config/autostart/io.github.stempuhr.stempuhr.desktop");
    QTest::newRow("absolute") << QStringLiteral("/elsewhere")
                              << QStringLiteral("/elsewhere/autostart/io.github.stempuhr.stempuhr.desktop");
    // The XDG base directory rules allow absolute paths only, so a relative one counts as unset.
    QTest::newRow("relative is ignored") << QStringLiteral("conf")
                                         << QStringLiteral(
                                                "HOME/.config/autostart/io.github.stempuhr.stempuhr.desktop");
}

void TestAutostart::entryPathFollowsXdgConfigHome()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, expected);
    // The row named unset has an empty text and leaves the variable as init left it.
    if (!xdgConfigHome.isEmpty())
        qputenv("XDG_CONFIG_HOME", xdgConfigHome.toLocal8Bit());
    QCOMPARE(Autostart::entryPath(), expected.replace(QStringLiteral("HOME"), QDir::homePath()));
}

void TestAutostart::roundTripWritesThePackagesEntry()
{
    QFile packaged(QStringLiteral(STEMPUHR_DESKTOP_ENTRY_PATH));
    QVERIFY(packaged.open(QIODevice::ReadOnly));
    QVERIFY(!Autostart::isEnabled());

    QString error;
    QVERIFY2(Autostart::setEnabled(true, &error), qPrintable(error));
    QVERIFY(Autostart::isEnabled());
    QFile written(Autostart::entryPath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The entry written has to match the packaged one byte for byte, so a change to the package's
    // entry reaches autostart as well.
    QCOMPARE(written.readAll(), packaged.readAll());
    // Enabling what is enabled has to succeed, just as disabling twice does at the end; a caller
    // need not ask for the state first. The error argument may be left out.
    QVERIFY(Autostart::setEnabled(true));
    QVERIFY(Autostart::isEnabled());

    QVERIFY(Autostart::setEnabled(false));
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!QFile::exists(Autostart::entryPath()));
    QVERIFY(Autostart::setEnabled(false));
}

void TestAutostart::failureIsReportedAndChangesNothing()
{
    // A directory in the entry's place can be neither replaced nor removed as a file.
    QVERIFY(QDir().mkpath(Autostart::entryPath()));
    QString error;
    QVERIFY(!Autostart::setEnabled(true, &error));
    QVERIFY(!error.isEmpty());
    // The path exists now, but as a directory, so existence alone must not count as enabled.
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!Autostart::setEnabled(false, &error));
    QVERIFY(QFileInfo(Autostart::entryPath()).isDir());

    // A file where the autostart directory belongs.
    QVERIFY(QDir(Autostart::entryPath()).removeRecursively());
    QVERIFY(QDir(QFileInfo(Autostart::entryPath()).absolutePath()).removeRecursively());
    // mkpath above has also created the .config directory, which is still there, so a plain file
    // can take the name of autostart inside it.
    QFile blocker(QFileInfo(Autostart::entryPath()).absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!Autostart::setEnabled(true, &error));
    QVERIFY(!Autostart::isEnabled());
}

// Paths and files need no GUI, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
