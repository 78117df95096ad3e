#include "FakeClock.h"
#include "MessageBoxRecorder.h"
#include "Stempuhr.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QByteArray defaultConfig = "7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n";
const QColor red(255, 0, 0);
const QColor green(0, 224, 56);

// Records instead of leaving the event loop, so that a test sees whether the program would end.
class TestableStempuhr : public Stempuhr {
public:
    using Stempuhr::Stempuhr;
    int quits = 0;

protected:
    void quitApplication() override { ++quits; }
};

QByteArray configWith(const QByteArray& state, const QByteArray& comeTime, const QByteArray& flags)
{
    return "7.5\n" + state + "\n" + comeTime + "\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n" + flags + "\n0\n";
}
} // namespace

class TestStempuhr : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCreatesDefaultFile();
    void windowHasItsMenusAndWidgets();
    void tickAroundTarget_data();
    void tickAroundTarget();
    void stoppedTickPromptsForCome();
    void comeAndGoRecordTheDay();
    void autoStop_data();
    void autoStop();
    void nightShiftIsMeasuredAcrossMidnight();
    void resumeOnlyForExactRunning_data();
    void resumeOnlyForExactRunning();
    void autoStartWritesRunning();
    void exitModes_data();
    void exitModes();
    void closeButtonRunsExit();
    void autoStopDuringExitQuestionRecordsOnce();
    void unwritableConfigIsReported();
    void unwritableLogIsReported();
    void unreadableConfigIsNeverOverwritten();
    void aboutBox();

private:
    QString homePath(const QString& name) const { return QDir(home->path()).filePath(name); }
    void writeConfig(const QByteArray& content);
    QByteArray readFile(const QString& name) const;
    QList<QByteArray> configLines() const { return readFile(QStringLiteral(".stempuhr.conf")).split('\n'); }
    std::unique_ptr<TestableStempuhr> startProgram();
    void tick() { QVERIFY(QMetaObject::invokeMethod(window.get(), "timer_signal")); }
    void clickComeGo() { child<QPushButton>("PushButton1")->click(); }
    template <typename T> T* child(const char* name) const
    {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeClock> clock;
    std::unique_ptr<MessageBoxRecorder> boxes;
    std::unique_ptr<TestableStempuhr> window;
};

void TestStempuhr::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestStempuhr::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY2(home->isValid(), qPrintable(home->errorString()));
    qputenv("HOME", QFile::encodeName(home->path()));
    QVERIFY(QDir::setCurrent(home->path()));
    clock = std::make_unique<FakeClock>(QDateTime(QDate(2004, 10, 14), QTime(8, 0)));
    boxes = std::make_unique<MessageBoxRecorder>();
}

void TestStempuhr::cleanup()
{
    window.reset();
    boxes.reset();
    QDir::setCurrent(QDir::rootPath());
}

void TestStempuhr::writeConfig(const QByteArray& content)
{
    QFile file(homePath(QStringLiteral(".stempuhr.conf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray TestStempuhr::readFile(const QString& name) const
{
    QFile file(homePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<TestableStempuhr> TestStempuhr::startProgram()
{
    return std::make_unique<TestableStempuhr>(*clock);
}

void TestStempuhr::firstStartCreatesDefaultFile()
{
    window = startProgram();
    QCOMPARE(boxes->requests.size(), 1);
    const MessageBox::Request notice = boxes->requests.first();
    QCOMPARE(notice.caption, QStringLiteral("stempuhr.conf - nicht gefunden! "));
    QCOMPARE(notice.text, "Config-File nicht gefunden - es wird eins angelegt.\n" + homePath(".stempuhr.conf"));
    QCOMPARE(readFile(QStringLiteral(".stempuhr.conf")), defaultConfig);
    QCOMPARE(child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(child<QLabel>("TextLabel1")->text(), QStringLiteral("Willkommen!"));
    QCOMPARE(child<QLineEdit>("LineEdit1")->text(), QStringLiteral("08:00:00"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Stempuhr 0.7"));

    window.reset();
    window = startProgram();
    QCOMPARE(boxes->requests.size(), 1);
}

void TestStempuhr::windowHasItsMenusAndWidgets()
{
    writeConfig(defaultConfig);
    window = startProgram();
    QCOMPARE(window->objectName(), QStringLiteral("Stempuhr"));
    QCOMPARE(window->size(), QSize(310, 130));

    auto* bar = child<QMenuBar>("My menu bar");
    QStringList menus;
    QStringList entries;
    for (QAction* menuAction : bar->actions()) {
        menus << menuAction->text();
        for (QAction* action : menuAction->menu()->actions()) {
            entries << action->text() + QLatin1Char('|') + action->iconText() + QLatin1Char('|') +
                           action->shortcut().toString() + QLatin1Char('|') +
                           (action->icon().isNull() ? QStringLiteral("-") : QStringLiteral("icon"));
        }
    }
    QCOMPARE(menus, QStringList({"&Programm", "&Mini-Mode", "P&rotokoll", "&?"}));
    QCOMPARE(entries, QStringList({"Ein&stellungen...|Einstellungen|Ctrl+S|icon", "B&eenden|Beenden|Ctrl+Q|icon",
                                   "A&n|Minimize|Ctrl+M|icon", "&Tabellarisch|ShowStats|Ctrl+T|icon",
                                   "&Über...|About|Ctrl+A|-"}));

    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 6);
    const QList<QPair<const char*, QList<int>>> cells = {{"LineEdit2", {1, 1, 1, 1}},   {"TextLabel2", {1, 0, 1, 1}},
                                                         {"PushButton1", {1, 2, 1, 1}}, {"LineEdit1", {1, 3, 1, 1}},
                                                         {"TextLabel1", {3, 0, 1, 4}},  {"ProgressBar1", {2, 0, 1, 4}}};
    for (const auto& cell : cells) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(child<QWidget>(cell.first)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), cell.second);
    }
    QCOMPARE(child<QLabel>("TextLabel2")->text(), QStringLiteral("Std./Tag:"));
    QVERIFY(child<QLineEdit>("LineEdit1")->isReadOnly());
    QCOMPARE(child<QProgressBar>("ProgressBar1")->maximum(), 100);
}

void TestStempuhr::tickAroundTarget_data()
{
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("percent");
    QTest::newRow("1 s") << 1 << "-7:29 [seit 08:00:00]" << red << "Stempuhr" << 0;
    QTest::newRow("61 s") << 61 << "-7:28 [seit 08:00:00]" << red << "Stempuhr" << 0;
    QTest::newRow("449:59") << 449 * 60 + 59 << "-0:00 [seit 08:00:00]" << red << "Stempuhr" << 99;
    QTest::newRow("450:00") << 450 * 60 << "-0:00 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    QTest::newRow("450:59") << 450 * 60 + 59 << "+0:00 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    QTest::newRow("451:00") << 451 * 60 << "+0:01 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!" << 100;
    QTest::newRow("9 hours: bar stays full") << 540 * 60 << "+1:30 [seit 08:00:00]" << green << "Stempuhr - GEH' HEIM!"
                                             << 100;
}

void TestStempuhr::tickAroundTarget()
{
    QFETCH(int, elapsedSeconds);
    QFETCH(QString, status);
    QFETCH(QColor, colour);
    QFETCH(QString, caption);
    QFETCH(int, percent);
    writeConfig(defaultConfig);
    window = startProgram();
    clickComeGo();
    clock->advanceSeconds(elapsedSeconds);
    tick();
    auto* label = child<QLabel>("TextLabel1");
    QCOMPARE(label->text(), status);
    QCOMPARE(label->palette().color(QPalette::Window), colour);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(child<QProgressBar>("ProgressBar1")->value(), percent);
    QCOMPARE(child<QLineEdit>("LineEdit1")->text(), clock->currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void TestStempuhr::stoppedTickPromptsForCome()
{
    writeConfig(defaultConfig);
    window = startProgram();
    clock->advanceSeconds(5);
    tick();
    QCOMPARE(child<QLabel>("TextLabel1")->text(), QStringLiteral("Drücke \"Kommt\" um die Zeit zu starten!"));
    QCOMPARE(child<QLineEdit>("LineEdit1")->text(), QStringLiteral("08:00:00"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Stempuhr 0.7"));
}

void TestStempuhr::comeAndGoRecordTheDay()
{
    writeConfig(defaultConfig);
    window = startProgram();
    auto* hours = child<QLineEdit>("LineEdit2");
    auto* button = child<QPushButton>("PushButton1");

    clickComeGo();
    QCOMPARE(configLines().mid(0, 3), QList<QByteArray>({"7.5", "running", "08:00:00"}));
    QCOMPARE(button->text(), QStringLiteral("Geht"));
    QVERIFY(!hours->isEnabled());

    clock->setTime(QTime(16, 45, 10));
    clickComeGo();
    QCOMPARE(readFile(QStringLiteral("times.csv")),
             QByteArray("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n"));
    QCOMPARE(configLines().at(1), QByteArray("closed"));
    QCOMPARE(button->text(), QStringLiteral("Kommt"));
    QVERIFY(hours->isEnabled());

    // No tick replaces the last day's display with the prompt until the next come.
    QVERIFY(!child<QTimer>("my Timer")->isActive());

    // A new target typed after go is stored only with the next come.
    hours->setText(QStringLiteral("8"));
    QCOMPARE(configLines().at(0), QByteArray("7.5"));
    clock->setTime(QTime(17, 0));
    clickComeGo();
    QCOMPARE(configLines().mid(0, 3), QList<QByteArray>({"8", "running", "17:00:00"}));
    QVERIFY(boxes->requests.isEmpty());
}

void TestStempuhr::autoStop_data()
{
    QTest::addColumn<QByteArray>("autoStopHours");
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<bool>("stops");
    QTest::newRow("600:59 default") << QByteArray("10.0") << 600 * 60 + 59 << false;
    QTest::newRow("601:00 default") << QByteArray("10.0") << 601 * 60 << true;
    QTest::newRow("7.6 gives 455") << QByteArray("7.6") << 456 * 60 << true;
    QTest::newRow("not a number: after a minute") << QByteArray("x") << 60 << true;
    QTest::newRow("not a number: within a minute") << QByteArray("x") << 59 << false;
    QTest::newRow("absurd limit never fires") << QByteArray("1e30") << 1439 * 60 << false;
}

void TestStempuhr::autoStop()
{
    QFETCH(QByteArray, autoStopHours);
    QFETCH(int, elapsedSeconds);
    QFETCH(bool, stops);
    writeConfig("7.5\nclosed\n08:00:00\n" + autoStopHours + "\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    window = startProgram();
    clickComeGo();
    clock->advanceSeconds(elapsedSeconds);
    QByteArray logWhenNoticeShown;
    boxes->onShow = [&](const MessageBox::Request&) { logWhenNoticeShown = readFile(QStringLiteral("times.csv")); };
    tick();
    const QString goTime = clock->currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (!stops) {
        QVERIFY(boxes->requests.isEmpty());
        QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
        return;
    }
    QCOMPARE(boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(boxes->requests.first().text,
             QStringLiteral("Auf Grund der Zeitüberschreitung wurde der Tag gespeichert."));
    QVERIFY(logWhenNoticeShown.startsWith("14.10.2004 (Do);08:00:00;" + goTime.toLatin1() + ";"));
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(configLines().at(1), QByteArray("closed"));
}

void TestStempuhr::nightShiftIsMeasuredAcrossMidnight()
{
    writeConfig(defaultConfig);
    clock->set(QDateTime(QDate(2004, 10, 14), QTime(23, 0)));
    window = startProgram();
    clickComeGo();
    clock->set(QDateTime(QDate(2004, 10, 15), QTime(0, 30)));
    tick();
    QCOMPARE(child<QLabel>("TextLabel1")->text(), QStringLiteral("-6:00 [seit 23:00:00]"));
    QCOMPARE(child<QProgressBar>("ProgressBar1")->value(), 20);

    clock->set(QDateTime(QDate(2004, 10, 15), QTime(9, 1)));
    tick();
    QCOMPARE(boxes->captions(), QStringList({"Auto-Stop wurde ausgelöst!"}));
    QCOMPARE(readFile(QStringLiteral("times.csv")),
             QByteArray("15.10.2004 (Fr);23:00:00;09:01:00;+2:31;Schwer gearbeitet...\n"));
}

void TestStempuhr::resumeOnlyForExactRunning_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("running") << QByteArray("running") << true;
    QTest::newRow("Running") << QByteArray("Running") << false;
    QTest::newRow("trailing space") << QByteArray("running ") << false;
}

void TestStempuhr::resumeOnlyForExactRunning()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, resumes);
    const QByteArray config = configWith(state, "07:00:00", "01");
    writeConfig(config);
    clock->setTime(QTime(12, 0));
    bool windowVisibleDuringNotice = true;
    boxes->onShow = [&](const MessageBox::Request& r) { windowVisibleDuringNotice = r.parent->isVisible(); };
    window = startProgram();
    QCOMPARE(readFile(QStringLiteral(".stempuhr.conf")), config);
    if (!resumes) {
        QVERIFY(boxes->requests.isEmpty());
        QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
        return;
    }
    QCOMPARE(boxes->captions(), QStringList({"Stempuhr wurde unterbrochen"}));
    QCOMPARE(boxes->requests.first().text, QStringLiteral("Die Zeitmessung wird fortgesetzt"));
    QVERIFY(!windowVisibleDuringNotice);
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    QVERIFY(!child<QLineEdit>("LineEdit2")->isEnabled());
    tick();
    QCOMPARE(child<QLabel>("TextLabel1")->text(), QStringLiteral("-2:30 [seit 07:00:00]"));
}

void TestStempuhr::autoStartWritesRunning()
{
    writeConfig(configWith("closed", "07:00:00", "11"));
    clock->setTime(QTime(9, 15, 30));
    window = startProgram();
    QCOMPARE(configLines().mid(0, 3), QList<QByteArray>({"7.5", "running", "09:15:30"}));
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    QVERIFY(boxes->requests.isEmpty());
}

void TestStempuhr::exitModes_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("records");
    const int none = -1;
    QTest::newRow("mode 0 running") << QByteArray("00") << true << none << false << true << true;
    QTest::newRow("mode 0 stopped") << QByteArray("00") << false << none << false << true << false;
    QTest::newRow("no exit digit is mode 0") << QByteArray("0") << true << none << false << true << true;
    QTest::newRow("mode 1 running") << QByteArray("01") << true << none << false << true << false;
    QTest::newRow("mode 12 acts as 1") << QByteArray("012") << true << none << false << true << false;
    QTest::newRow("mode 2 stopped") << QByteArray("02") << false << none << false << true << false;
    QTest::newRow("mode 2 Ja") << QByteArray("02") << true << 0 << true << true << true;
    QTest::newRow("mode 2 Nein") << QByteArray("02") << true << 1 << true << true << false;
    QTest::newRow("mode 2 Escape") << QByteArray("02") << true << 2 << true << false << false;
}

void TestStempuhr::exitModes()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(bool, quits);
    QFETCH(bool, records);
    writeConfig(configWith("closed", "08:00:00", flags));
    window = startProgram();
    window->show();
    if (running)
        clickComeGo();
    clock->advanceSeconds(3600);
    if (answer >= 0)
        boxes->answers << answer;

    window->exitProgram();

    QCOMPARE(boxes->requests.size(), asks ? 1 : 0);
    if (asks) {
        const MessageBox::Request question = boxes->requests.first();
        QCOMPARE(question.caption, QStringLiteral("Stempuhr beendet sich"));
        QCOMPARE(question.text, QStringLiteral("Soll die Zeit angehalten und der Tag gespeichert werden?\n"));
        QCOMPARE(question.buttons, QStringList({"&Ja", "&Nein, Zeit weiterlaufen lassen", "&Abbrechen"}));
        QCOMPARE(question.defaultButton, 0);
        QCOMPARE(question.escapeButton, 2);
    }
    QCOMPARE(window->quits, quits ? 1 : 0);
    QCOMPARE(QFile::exists(homePath(QStringLiteral("times.csv"))), records);
    if (records)
        QCOMPARE(readFile(QStringLiteral("times.csv")).split(';').at(2), QByteArray("09:00:00"));
    QCOMPARE(configLines().at(1), QByteArray(running && !records ? "running" : "closed"));
    QVERIFY(window->isVisible());
}

void TestStempuhr::closeButtonRunsExit()
{
    writeConfig(configWith("closed", "08:00:00", "02"));
    window = startProgram();
    window->show();
    clickComeGo();
    boxes->answers << 2;
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(boxes->captions(), QStringList({"Stempuhr beendet sich"}));
    QCOMPARE(window->quits, 0);
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));

    QAction* exitAction = nullptr;
    for (QAction* action : window->actions())
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Q")))
            exitAction = action;
    QVERIFY(exitAction);
    boxes->answers << 1;
    exitAction->trigger();
    QCOMPARE(window->quits, 1);
}

void TestStempuhr::autoStopDuringExitQuestionRecordsOnce()
{
    writeConfig(configWith("closed", "08:00:00", "02"));
    window = startProgram();
    clickComeGo();
    boxes->answers << 0;
    boxes->onShow = [&](const MessageBox::Request& request) {
        if (request.caption != QStringLiteral("Stempuhr beendet sich"))
            return;
        clock->advanceSeconds(601 * 60);
        tick();
    };
    window->exitProgram();
    QCOMPARE(window->quits, 1);
    QCOMPARE(readFile(QStringLiteral("times.csv")).count('\n'), 1);
}

void TestStempuhr::unwritableConfigIsReported()
{
    writeConfig(defaultConfig);
    window = startProgram();
    const QString path = homePath(QStringLiteral(".stempuhr.conf"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!window->updateConfig(1));
    QCOMPARE(boxes->captions(), QStringList({"stempuhr.conf - nicht gefunden! " + path}));
    QCOMPARE(boxes->requests.first().text, QStringLiteral("Config-File nicht gefunden! Big problem!"));
}

void TestStempuhr::unwritableLogIsReported()
{
    writeConfig("7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\nmissing/times.csv\n;\n01\n0\n");
    window = startProgram();
    clickComeGo();
    clock->setTime(QTime(16, 45, 10));
    clickComeGo();
    QCOMPARE(boxes->requests.size(), 1);
    QVERIFY(boxes->requests.first().text.contains(QStringLiteral("missing/times.csv")));
    QVERIFY(boxes->requests.first().text.contains(
        QStringLiteral("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...")));
    QCOMPARE(child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(configLines().at(1), QByteArray("closed"));
}

void TestStempuhr::unreadableConfigIsNeverOverwritten()
{
    const QString path = homePath(QStringLiteral(".stempuhr.conf"));
    QVERIFY(QDir().mkdir(path));
    window = startProgram();
    QCOMPARE(boxes->requests.size(), 1);
    QVERIFY(boxes->requests.first().text.contains(path));
    QCOMPARE(child<QLineEdit>("LineEdit2")->text(), QStringLiteral("7.5"));
    clickComeGo();
    QVERIFY(!window->updateConfig(1));
    QCOMPARE(boxes->requests.size(), 1);
    QVERIFY(QFileInfo(path).isDir());
}

void TestStempuhr::aboutBox()
{
    writeConfig(defaultConfig);
    window = startProgram();
    window->showAbout();
    QCOMPARE(boxes->captions(), QStringList({"Über Stempuhr"}));
    QCOMPARE(boxes->requests.first().text, QStringLiteral("Stempuhr 0.7"));
    QVERIFY(boxes->requests.first().buttons.isEmpty());
}

QTEST_MAIN(TestStempuhr)
#include "tst_stempuhr.moc"
