/*
 * Drives the real window through days that are split, interrupted or misdated and checks the
 * records it appends to times.csv. A test writes a configuration, moves a settable clock, clicks
 * the single come/go button or ticks, and compares the log byte for byte. Where a day's sum
 * matters, recordsAgreeWithTheirTimes() recomputes it from the logged times, independently of the
 * window's own arithmetic. Where the start itself has to judge the time, the clock, the files and
 * any queued answers are set up before the window is started.
 */
#include "LogRecord.h"
#include "StempuhrFixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimeZone>

namespace {
using Choice = RecoveryQuestion::Choice;

// The zone is explicit so that results don't depend on the machine's. In October 2004 Berlin is
// still on summer time, UTC+2, which is the offset written in the day.state text further down.
QDateTime berlin(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2004, 10, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

// By line: target hours, state, come time, auto-stop hours, text for the record, log file,
// separator, flags. The second flag digit, 1, lets an exit leave the day running, which the
// restart tests rely on.
const QByteArray config = "7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n";
// The tail of a record: it starts with the separator, so it can be appended directly to the
// overtime field.
const QByteArray job = ";Schwer gearbeitet...\n";
} // namespace

// A day with breaks in the real window: a second Kommt continues the day, its records sum to it,
// the law's breaks come off when asked, and a sleep can be a break.
class TestSplitDay : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so no files
    // or clock settings carry over between rows.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void lunchBreakIsOneDay();
    void autoStopCountsTheDaysWork();
    void legalBreaksComeOffTheLastStint_data();
    void legalBreaksComeOffTheLastStint();
    void sleepTakenAsABreak();
    void recoveredNightIsDatedByItsGo();
    void arrivalInTheFutureIsAsked_data();
    void arrivalInTheFutureIsAsked();
    void zoneChangeGivesOneRecordInOneZone();
    void unwritableStateIsSaidOnce();
    void killAfterGehtWithoutStateGivesNoSecondRecord();
    void comeTimeWithATrailingSpace();
    void unreadableComeTimeIsSaid();

private:
    // Despite the name this also serves as go: the button toggles, so every second call ends a
    // stint. The clock must move first because the click takes the current moment.
    void kommtAt(const QDateTime& moment)
    {
        f.clock->set(moment);
        f.clickComeGo();
    }
    QString statusText() const { return f.child<QLabel>("TextLabel1")->text(); }
    // Whoever wrote them, the records of each day sum to what their times say of the day: its
    // seconds between come and go (a go before its come ended the next morning), less the legal
    // breaks the test knows were deducted, less the 7:30 target, cut once to whole minutes.
    void recordsAgreeWithTheirTimes(qint64 deductedMinutes = 0) const
    {
        // Both maps are keyed by the day on which the stint began, so several stints of one day
        // add up before anything is rounded.
        QMap<QDate, qint64> seconds;
        QMap<QDate, qint64> recorded;
        // Logged times carry no zone. They are read in the clock's present one, which after a zone
        // change is the new zone.
        const QTimeZone zone = f.clock->currentDateTime().timeZone();
        for (const QByteArray& line : f.readFile(QStringLiteral("times.csv")).split('\n')) {
            const QStringList fields = LogRecord::split(QString::fromLatin1(line), QStringLiteral(";"));
            // Splitting at line ends leaves an empty piece after the last record; it has too few
            // fields and is skipped.
            if (fields.size() < 4)
                continue;
            const QDate date = QDate::fromString(fields.at(0).left(10), QStringLiteral("dd.MM.yyyy"));
            const QTime come = QTime::fromString(fields.at(1), QStringLiteral("HH:mm:ss"));
            const QTime go = QTime::fromString(fields.at(2), QStringLiteral("HH:mm:ss"));
            // A record is dated by its go. 22:00 to 02:00 dated the 14th therefore began on the
            // 13th and counts 4:00 for that day.
            const QDate day = go < come ? date.addDays(-1) : date;
            seconds[day] += QDateTime(day, come, zone).secsTo(QDateTime(date, go, zone));
            // The sign is cut off and applied to the whole value: in "-0:30" the hour alone would
            // parse as 0 and lose it.
            const QStringList overtime = fields.at(3).mid(1).split(QLatin1Char(':'));
            recorded[day] += (fields.at(3).startsWith(QLatin1Char('-')) ? -1 : 1) *
                             (overtime.at(0).toLongLong() * 60 + overtime.at(1).toLongLong());
        }
        for (auto day = seconds.cbegin(); day != seconds.cend(); ++day) {
            // 450 is the 7:30 target in minutes. With 8:30:04 worked this gives 60.07, cut to 60;
            // truncation goes towards zero, so 7:29:59 gives 0 and not -1.
            const double overtime = double(day.value() - deductedMinutes * 60) / 60 - 450;
            QCOMPARE(recorded.value(day.key()), qint64(std::trunc(overtime)));
        }
    }
    // Called before startWith(), so that the setting is already on disk when the window is built.
    void enableLegalBreaks()
    {
        QDir().mkpath(f.homePath(QStringLiteral(".config/stempuhr")));
        f.writeFile(QStringLiteral(".config/stempuhr/stempuhr.ini"), "[day]\nlegalBreaks=true\n");
    }

    StempuhrFixture f;
};

// The first record bears the whole target, 4:00 - 7:30 = -3:30, and the second counts in full,
// +4:30. Together they make +1:00, which is 8:30 worked less 7:30.
void TestSplitDay::lunchBreakIsOneDay()
{
    f.startWith(config);
    kommtAt(berlin(14, 8, 0));
    kommtAt(berlin(14, 12, 0));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job);

    kommtAt(berlin(14, 12, 30));
    // One second short of the target: 4:00:00 and 3:29:59 are 7:29:59, so the bar stays at 99 and
    // the title unchanged.
    f.clock->set(berlin(14, 15, 59, 59));
    f.tick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Stempuhr"));
    QCOMPARE(statusText(), QStringLiteral("-0:00 [seit 12:30:00]"));
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->value(), 99);
    // The balance is read beside the event loop; the tooltip shows the day once it is known.
    const auto toolTip = [this] {
        f.tick();
        return f.child<QProgressBar>("ProgressBar1")->toolTip();
    };
    // QTRY_VERIFY evaluates its expression again until it holds or times out, and runs the event
    // loop in between. Each attempt therefore also ticks the window.
    QTRY_VERIFY(toolTip().contains(QStringLiteral("heute bereits 4:00")));
    QVERIFY(toolTip().contains(QStringLiteral("Ziel erreicht um 16:00")));

    // 4:00 and 3:30 worked: the target is reached at 16:00, not at 20:00.
    f.clock->set(berlin(14, 16, 0));
    f.tick();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Stempuhr - GEH' HEIM!"));
    QCOMPARE(statusText(), QStringLiteral("-0:00 [seit 12:30:00]"));

    kommtAt(berlin(14, 17, 0));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job + "14.10.2004 (Do);12:30:00;17:00:00;+4:30" + job);
    recordsAgreeWithTheirTimes();
}

void TestSplitDay::autoStopCountsTheDaysWork()
{
    f.startWith(config);
    kommtAt(berlin(14, 6, 0));
    kommtAt(berlin(14, 12, 0));
    kommtAt(berlin(14, 13, 0));
    // Six hours before and four now: the limit of ten hours is the day's.
    f.clock->set(berlin(14, 17, 0, 59));
    // 6:00:00 and 4:00:59 make 600 whole minutes, which doesn't exceed the limit; a second later
    // it is 601.
    f.tick();
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    f.clock->set(berlin(14, 17, 1));
    f.tick();
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(f.boxes->captions(), QStringList{"Auto-Stop wurde ausgelöst!"});
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             "14.10.2004 (Do);06:00:00;12:00:00;-1:30" + job + "14.10.2004 (Do);13:00:00;17:01:00;+4:01" + job);
    recordsAgreeWithTheirTimes();
}

void TestSplitDay::legalBreaksComeOffTheLastStint_data()
{
    QTest::addColumn<QList<QDateTime>>("stamps");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<qint64>("deductedMinutes");

    // 8:30 less a deducted 0:30 is 8:00, which is 0:30 over the target.
    QTest::newRow("8:30 straight counts 8:00") << QList<QDateTime>{berlin(14, 8, 0), berlin(14, 16, 30)}
                                               << "14.10.2004 (Do);08:00:00;16:30:00;+0:30" + job << qint64(30);
    // The ten minutes away don't lessen the deduction. The last stint of 4:20 loses 0:30 and is
    // logged as 3:50, while the first record, already written, stays as it was.
    QTest::newRow("10 minutes is no break")
        << QList<QDateTime>{berlin(14, 8, 0), berlin(14, 12, 0), berlin(14, 12, 10), berlin(14, 16, 30)}
        << "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job + "14.10.2004 (Do);12:10:00;16:30:00;+3:50" + job
        << qint64(30);
    QTest::newRow("half an hour taken") << QList<QDateTime>{berlin(14, 8, 0), berlin(14, 12, 0), berlin(14, 12, 30),
                                                            berlin(14, 16, 30)}
                                        << "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job +
                                               "14.10.2004 (Do);12:30:00;16:30:00;+4:00" + job
                                        << qint64(0);
}

void TestSplitDay::legalBreaksComeOffTheLastStint()
{
    QFETCH(QList<QDateTime>, stamps);
    QFETCH(QByteArray, log);
    QFETCH(qint64, deductedMinutes);
    enableLegalBreaks();
    f.startWith(config);
    for (const QDateTime& stamp : stamps) {
        kommtAt(stamp);
        f.tick();
    }
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    recordsAgreeWithTheirTimes(deductedMinutes);
}

void TestSplitDay::sleepTakenAsABreak()
{
    f.startWith(config);
    kommtAt(berlin(14, 8, 0));
    f.clock->set(berlin(14, 12, 0));
    f.tick();
    // The answer is queued before the tick that asks, since the question is answered from this
    // list while the tick runs.
    f.recoveries->answers << RecoveryQuestion::Answer{Choice::Break, {}};
    f.clock->suspendSeconds(45 * 60);
    f.tick();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job);
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Geht"));
    // The break closes the first stint at 12:00, where the sleep began, and opens a new one at
    // 12:45, where it ended, without a click.
    QCOMPARE(f.configLines().at(1), QByteArray("running"));
    QCOMPARE(f.configLines().at(2), QByteArray("12:45:00"));
    kommtAt(berlin(14, 16, 15));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")),
             "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job + "14.10.2004 (Do);12:45:00;16:15:00;+3:30" + job);
    recordsAgreeWithTheirTimes();
}

void TestSplitDay::recoveredNightIsDatedByItsGo()
{
    f.startWith(config);
    kommtAt(berlin(13, 22, 0));
    f.clock->set(berlin(14, 2, 0));
    // With exit digit 1 the day keeps running, so 02:00 is the last moment the program saw.
    f.window->exitProgram();
    f.window.reset();
    // The next start comes long after the automatic stop's limit: the night is asked about.
    f.clock->set(berlin(14, 9, 0));
    f.start();
    QCOMPARE(f.recoveries->requests.size(), 1);
    // 09:00 is eleven hours after come. The record ends at 02:00 instead and bears the date of
    // that go.
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), "14.10.2004 (Do);22:00:00;02:00:00;-3:30" + job);
    recordsAgreeWithTheirTimes();
}

void TestSplitDay::arrivalInTheFutureIsAsked_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("the arrival taken") << int(Choice::Record) << "14.10.2004 (Do);08:00:00;16:30:04;+1:00" + job;
    QTest::newRow("discarded") << int(Choice::Discard) << QByteArray();
}

void TestSplitDay::arrivalInTheFutureIsAsked()
{
    QFETCH(int, choice);
    QFETCH(QByteArray, log);
    // The clock was a day ahead at Kommt and has been put right since.
    QDir().mkpath(f.homePath(QStringLiteral(".local/state/stempuhr")));
    // The stored arrival lies twenty hours after the clock's noon on the 14th. The configuration
    // holds only a time of day, so the date has to come from here.
    f.writeFile(QStringLiteral(".local/state/stempuhr/day.state"),
                "arrival=2004-10-15T08:00:00+02:00\nseen=2004-10-15T08:00:00+02:00\n");
    f.clock->set(berlin(14, 12, 0));
    f.recoveries->answers << RecoveryQuestion::Answer{Choice(choice), berlin(14, 8, 0)};
    f.boxes->answers << 0;
    f.startWith("7.5\nrunning\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    QCOMPARE(f.recoveries->requests.size(), 1);
    QCOMPARE(f.recoveries->requests.first().caption, QStringLiteral("Ankunft in der Zukunft"));
    // The suggestion keeps the time of day and moves it to today; the latest arrival accepted is
    // the present moment.
    QCOMPARE(f.recoveries->requests.first().suggested, berlin(14, 8, 0));
    QCOMPARE(f.recoveries->requests.first().latest, berlin(14, 12, 0));
    f.clock->set(berlin(14, 16, 30, 4));
    // After a discard the button says "Kommt", and a click would start a new day instead of ending
    // one.
    if (f.child<QPushButton>("PushButton1")->text() == QLatin1String("Geht"))
        f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    recordsAgreeWithTheirTimes();
}

// Noon in London is 13:00 in Berlin, five hours after come. The record restates the come time as
// 07:00 London time, so its two times differ by the 5:00 worked: 5:00 - 7:30 = -2:30.
void TestSplitDay::zoneChangeGivesOneRecordInOneZone()
{
    f.startWith(config);
    kommtAt(berlin(14, 8, 0));
    f.window->exitProgram();
    f.window.reset();
    // The laptop went to London: an hour earlier on the wall clock, five hours after Kommt.
    f.clock->set(QDateTime(QDate(2004, 10, 14), QTime(12, 0), QTimeZone("Europe/London")));
    f.start();
    const auto toolTip = [this] {
        f.tick();
        return f.child<QProgressBar>("ProgressBar1")->toolTip();
    };
    QTRY_VERIFY(toolTip().contains(QStringLiteral("Zeitzone gewechselt: gekommen um 08:00 (UTC+02:00), hier 07:00")));
    f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), "14.10.2004 (Do);07:00:00;12:00:00;-2:30" + job);
    recordsAgreeWithTheirTimes();
}

void TestSplitDay::unwritableStateIsSaidOnce()
{
    // A file where the state's directory belongs: no state can be written.
    QDir().mkpath(f.homePath(QStringLiteral(".local")));
    f.writeFile(QStringLiteral(".local/state"), "kein Verzeichnis");
    f.startWith(config);
    kommtAt(berlin(14, 8, 0));
    QCOMPARE(f.boxes->captions(), QStringList{"Zustand nicht gespeichert"});
    QVERIFY(f.boxes->requests.first().text.contains(QStringLiteral(".local/state/stempuhr/day.state")));
    // The five-minute refresh fails again, silently.
    f.clock->set(berlin(14, 8, 10));
    f.tick();
    QCOMPARE(f.boxes->requests.size(), 1);
}

// The configuration still says running since 08:00, but the log already has a record with that
// come time. The start must close the day without appending or asking.
void TestSplitDay::killAfterGehtWithoutStateGivesNoSecondRecord()
{
    // Geht appended the record; the program was killed before the configuration said "closed", and
    // no state was ever written.
    const QByteArray record = "14.10.2004 (Do);08:00:00;16:30:00;+1:00" + job;
    f.writeFile(QStringLiteral("times.csv"), record);
    f.clock->set(berlin(14, 16, 31));
    f.startWith("7.5\nrunning\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    QCOMPARE(f.child<QPushButton>("PushButton1")->text(), QStringLiteral("Kommt"));
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
    f.window->exitProgram();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), record);
    QVERIFY(f.boxes->captions().isEmpty());
}

// The space doesn't stop the time from being read, 4:30 worked giving -3:00, yet the status shows
// the configured text unaltered.
void TestSplitDay::comeTimeWithATrailingSpace()
{
    f.clock->set(berlin(14, 12, 0));
    f.startWith("7.5\nrunning\n07:30:00 \n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    f.tick();
    QCOMPARE(statusText(), QStringLiteral("-3:00 [seit 07:30:00 ]"));
    QCOMPARE(f.boxes->captions(), QStringList{"Stempuhr wurde unterbrochen"});
}

// The notice quotes the unreadable text, so the user can see what stood in the configuration.
void TestSplitDay::unreadableComeTimeIsSaid()
{
    f.clock->set(berlin(14, 12, 0));
    f.startWith("7.5\nrunning\nsieben Uhr\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n");
    QCOMPARE(f.boxes->captions(), (QStringList{"Stempuhr wurde unterbrochen", "Kommt-Zeit nicht lesbar"}));
    QVERIFY(f.boxes->requests.last().text.contains(QStringLiteral("\"sieben Uhr\"")));
}

QTEST_MAIN(TestSplitDay)
#include "tst_splitday.moc"
