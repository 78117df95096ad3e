/*
 * Starts the built program as a child process in a temporary home and judges it by exit status,
 * standard error and the files it leaves. One test has the dynamic linker trace the libraries of
 * the run and compares them with what the row expects. The other runs a copy of the program with a
 * module that is absent, damaged or lacks its entry, and checks the message. Both depend on
 * init(), which writes the configuration and the log into the home first.
 */
#include "FileBytes.h"
#include "HeadlessRun.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The real program maps what its run needs and no more: a query QtCore alone, a PDF the GUI library
// but no widgets, only the window everything. A module it cannot find or load is told in one line.
class TestProgramModules : public QObject {
    Q_OBJECT

private slots:
    void init();
    void mapsWhatTheRunNeeds_data();
    void mapsWhatTheRunNeeds();
    void modulesThatFailAreTold_data();
    void modulesThatFailAreTold();

private:
    QString path(const QString& name) const { return home->filePath(name); }
    // The libraries the dynamic linker mapped for the run, one line each.
    QString mappedBy(const HeadlessRun& run) const;

    std::unique_ptr<QTemporaryDir> home;
};

void TestProgramModules::init()
{
    // QtTest calls init() for each data row. Replacing the pointer deletes the folder before it,
    // so neither a page nor a copied program passes from one row to the next.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    QVERIFY(writeBytes(path(QStringLiteral(".stempuhr.conf")),
                       "7.5\nclosed\n08:00:00\n10.0\nArbeit\ntimes.csv\n;\n01\n0\n"));
    QVERIFY(writeBytes(path(QStringLiteral("times.csv")), "02.03.2026;08:00;16:30;+0:30;Arbeit\n"
                                                          "03.03.2026;07:30;17:45;+2:15;Arbeit\n"));
}

// The linker adds a process number to the name it is given, so the traces are the files ld.*, one
// for each process. Just the lines that say a link map is generated count, since these stand for a
// library really mapped and not merely named as needed. Each trace is removed once read.
QString TestProgramModules::mappedBy(const HeadlessRun& run) const
{
    QString mapped;
    const QDir dir(home->path());
    for (const QString& name : dir.entryList({QStringLiteral("ld.*")}, QDir::Files)) {
        for (const QByteArray& line : readBytes(dir.filePath(name)).split('\n')) {
            if (line.contains("file=") && line.contains("generating link map"))
                mapped += QString::fromLocal8Bit(line.simplified()) + QLatin1Char('\n');
        }
        QFile::remove(dir.filePath(name));
    }
    // An empty result fails the check for QtCore in the caller; the program's own error output
    // helps to tell why.
    if (mapped.isEmpty())
        qWarning("no link map traced; standard error: %s", run.err.constData());
    return mapped;
}

void TestProgramModules::mapsWhatTheRunNeeds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The file the run must leave in the home; an empty name skips that check.
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("gui");
    QTest::addColumn<bool>("widgets");

    QTest::newRow("saldo") << QStringList{"--saldo"} << 0 << QString() << false << false;
    QTest::newRow("week") << QStringList{"--woche"} << 0 << QString() << false << false;
    QTest::newRow("leave") << QStringList{"--urlaub", "2026"} << 0 << QString() << false << false;
    QTest::newRow("holidays") << QStringList{"--feiertage", "2026", "BY"} << 0 << QString() << false << false;
    QTest::newRow("law check") << QStringList{"--pruefen", "03.2026"} << 0 << QString() << false << false;
    QTest::newRow("changes") << QStringList{"--aenderungen", "03.2026"} << 0 << QString() << false << false;
    QTest::newRow("month's records") << QStringList{"--monat", "03.2026", "--csv", "maerz.csv"} << 0
                                     << QStringLiteral("maerz.csv") << false << false;
    QTest::newRow("help") << QStringList{"--help"} << 0 << QString() << false << false;
    // A wrong option ends with status 2, and it too must be told without the GUI library.
    QTest::newRow("mistyped option") << QStringList{"--salod"} << 2 << QString() << false << false;
    QTest::newRow("month's timesheet") << QStringList{"--monat", "03.2026", "--pdf", "maerz.pdf"} << 0
                                       << QStringLiteral("maerz.pdf") << true << false;
    QTest::newRow("timesheet and records")
        << QStringList{"--monat", "03.2026", "--csv", "maerz.csv", "--pdf", "maerz.pdf"} << 0
        << QStringLiteral("maerz.pdf") << true << false;
    QTest::newRow("year's page") << QStringList{"--jahr", "2026", "--pdf", "jahr.pdf"} << 0
                                 << QStringLiteral("jahr.pdf") << true << false;
    // No display to reach: the window module is loaded all the same, and says so in its line.
    QTest::newRow("window") << QStringList() << 1 << QString() << true << true;
}

void TestProgramModules::mapsWhatTheRunNeeds()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, written);
    QFETCH(bool, gui);
    QFETCH(bool, widgets);

    // The linker reads both variables when the child starts. The output goes to a file because the
    // trace would otherwise mix with the standard error examined below.
    const HeadlessRun run = HeadlessRun::of(
        QStringLiteral(STEMPUHR_BINARY), home->path(), arguments,
        {QStringLiteral("LD_DEBUG=files"), QStringLiteral("LD_DEBUG_OUTPUT=") + path(QStringLiteral("ld"))});
    QVERIFY(run.finished);
    QVERIFY(!run.crashed);
    QCOMPARE(run.status, status);
    const QString mapped = mappedBy(run);
    // QtCore is expected in each row, which also proves that the trace worked. Without this check
    // an empty trace would satisfy the rows that expect neither GUI nor widgets.
    QVERIFY2(mapped.contains(QLatin1String("file=libQt6Core.so.6")), qPrintable(mapped));
    // Compared with the flag and not just required, so a library mapped without need fails as well
    // as one that is absent.
    QVERIFY2(mapped.contains(QLatin1String("file=libQt6Gui.so.6")) == gui, qPrintable(mapped));
    QVERIFY2(mapped.contains(QLatin1String("file=libQt6Widgets.so.6")) == widgets, qPrintable(mapped));
    if (!written.isEmpty()) {
        const QByteArray bytes = readBytes(path(written));
        // A PDF is known by its signature, a CSV by the first March record of the log that init()
        // wrote.
        QVERIFY2(bytes.startsWith(written.endsWith(QLatin1String(".pdf")) ? "%PDF-" : "02.03.2026;08:00;16:30"),
                 bytes.left(40).constData());
    }
    if (arguments.isEmpty())
        QVERIFY2(run.err.startsWith("stempuhr: Keine Anzeige gefunden"), run.err.constData());
}

void TestProgramModules::modulesThatFailAreTold_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("module");
    // What lies beside the program under the module's name: nothing, the bytes of a file, or a copy
    // of the month view's module, which has no such entry.
    QTest::addColumn<QByteArray>("beside");
    QTest::addColumn<QString>("reason");

    const QStringList window;
    const QStringList pages{"--jahr", "2026", "--pdf", "jahr.pdf"};
    QTest::newRow("window, missing") << window << "stempuhr-window.so" << QByteArray() << "nicht gefunden";
    QTest::newRow("pages, missing") << pages << "stempuhr-pages.so" << QByteArray() << "nicht gefunden";
    // The text is 21 bytes long and repeated to 210, more than the 64 bytes of a 64-bit ELF
    // header. A shorter file would be refused as too short before its header is looked at.
    QTest::newRow("window, not a library")
        << window << "stempuhr-window.so" << QByteArray("kein Modul, nur Text\n").repeated(10)
        << "nicht ladbar: invalid ELF header";
    QTest::newRow("pages, empty") << pages << "stempuhr-pages.so" << QByteArray("") << "nicht ladbar: file too short";
    // The month module is a genuine library, so loading succeeds and the failure comes from
    // looking up the entry.
    QTest::newRow("window, without its entry") << window << "stempuhr-window.so" << QByteArray("month module")
                                               << "nicht ladbar: undefined symbol: stempuhr_window_main";
    QTest::newRow("pages, without their entry") << pages << "stempuhr-pages.so" << QByteArray("month module")
                                                << "nicht ladbar: undefined symbol: stempuhr_pages_main";
}

void TestProgramModules::modulesThatFailAreTold()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, module);
    QFETCH(QByteArray, beside);
    QFETCH(QString, reason);

    // A copy of the program in a folder of its own: it looks for its modules beside itself and in
    // the installed place relative to it, and finds neither but what the row puts there.
    const QString program = path(QStringLiteral("bin/stempuhr"));
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("bin")));
    // QFile::copy() makes no folders, hence the mkpath() before it. It does carry the permissions
    // over, so the copy can be run.
    QVERIFY(QFile::copy(QStringLiteral(STEMPUHR_BINARY), program));
    const QString modulePath = path(QStringLiteral("bin/") + module);
    // "month module" is a marker for copying the library and is not written as content. The test
    // below is for null and not for empty, so an array without bytes still makes a file.
    if (beside == "month module")
        QVERIFY(QFile::copy(QStringLiteral(STEMPUHR_MONTH_MODULE), modulePath));
    else if (!beside.isNull())
        QVERIFY(writeBytes(modulePath, beside));

    const HeadlessRun run = HeadlessRun::of(program, home->path(), arguments);
    QVERIFY(run.finished);
    QVERIFY(!run.crashed);
    // A module that fails gives status 1, unlike the 2 of a mistyped option.
    QCOMPARE(run.status, 1);
    const QString err = QString::fromLocal8Bit(run.err);
    if (beside.isNull()) {
        // Named where the package would have put it.
        const QRegularExpression line(
            QStringLiteral("^stempuhr: %1/lib/[^ ]*stempuhr/%2 %3\\n$")
                .arg(QRegularExpression::escape(home->path()), QRegularExpression::escape(module), reason));
        // The pattern begins at the start of the output and ends at its newline, so a second line
        // of text fails. Between lib/ and stempuhr/ it accepts a further folder, as some systems
        // have one for the architecture.
        QVERIFY2(line.match(err).hasMatch(), qPrintable(err));
    } else {
        // A module that lies beside the program is named by that path. Both values go into one
        // arg() call, so a percent sign in the path is not taken for a place marker.
        QCOMPARE(err, QStringLiteral("stempuhr: %1 %2\n").arg(modulePath, reason));
    }
    QVERIFY(!QFile::exists(path(QStringLiteral("jahr.pdf"))));
}

// The test process needs no display itself; what is tested runs in the child.
QTEST_GUILESS_MAIN(TestProgramModules)
#include "tst_programmodules.moc"
