/*
 * Plays a working day against a clock that the tests set, and checks what the program logs, saves
 * and asks when that day is interrupted. A test starts the window, clicks Kommt, moves the clock
 * and then ticks, restarts or clicks Geht. Answers to questions and message boxes are queued in
 * the fixture before the step that raises them, because the window asks in the middle of that
 * step; the fixture keeps the requests for checking afterwards. Results are read from the log, the
 * configuration lines and the state file, and leaveRunning() prepares the cases that begin with a
 * restart.
 */
#include "DayStateFile.h"
#include "StempuhrFixture.h"
#include "WorkClock.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimeZone>

namespace {
using Choice = RecoveryQuestion::Choice;

// The moments carry their zone, so differences between them are time that really passed: from
// 30.10.2004 22:00 to 31.10.2004 06:00 is nine hours, because the clock goes back in that night.
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

QByteArray config(const QByteArray& hours = "7.5", const QByteArray& flags = "01", const QByteArray& separator = ";",
                  const QByteArray& autoStop = "10.0")
{
    // The tests read this file by line index: 0 holds the hours per day, 1 "running" or "closed",
    // 2 the arrival time. With the defaults the target is 7:30, and the limit of ten hours ends a
    // day begun at 08:00 at 18:00.
    return hours + "\nclosed\n08:00:00\n" + autoStop + "\nSchwer gearbeitet...\ntimes.csv\n" + separator + "\n" +
           flags + "\n0\n";
}

// The tail of a record with the default separator, which is why the row with "--" as separator
// spells out its whole line.
const QByteArray job = ";Schwer gearbeitet...\n";
// Relative to the fixture's home directory. The file is there while a day runs and is removed when
// the day ends.
const QString stateName = QStringLiteral(".local/state/stempuhr/day.state");
} // namespace

// A running day across program runs, summer-time changes, forgotten "Geht", sleep and a clock set
// back, on a clock in Berlin's zone (not the machine's).
class TestDayRecovery : public QObject {
    Q_OBJECT

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void recordsRealTime_data();
    void recordsRealTime();
    void forgottenDayAtStart_data();
    void forgottenDayAtStart();
    void resumesAsBefore_data();
    void resumesAsBefore();
    void recordedDayIsClosedAtStart_data();
    void recordedDayIsClosedAtStart();
    void sleepGap_data();
    void sleepGap();
    void sleepQuestionAsksOnce();
    void clockSetForwardIsNoSleep();
    void clockSetBackWhileRunning();
    void stateFollowsTheDay();
    void gehtRecordsBeforeMarkingClosed();

private:
    QString statusText() const { return f.child<QLabel>("TextLabel1")->text(); }
    QString button() const { return f.child<QPushButton>("PushButton1")->text(); }
    // Kommt at come; the program ends at left with the day running (exit mode 1).
    void leaveRunning(const QDateTime& come, const QDateTime& left, const QByteArray& flags = "01");

    StempuhrFixture f;
};

void TestDayRecovery::leaveRunning(const QDateTime& come, const QDateTime& left, const QByteArray& flags)
{
    f.clock->set(come);
    // With "11" the window would begin a day by itself at the start, and the click below would
    // then end it. So the first run uses "01", and "11" is written only after the window is gone,
    // for the next start to read.
    f.startWith(config("7.5", flags == "11" ? "01" : flags));
    f.clickComeGo();
    f.clock->set(left);
    f.window->exitProgram();
    // QCOMPARE leaves only this helper on failure; the calling test goes on, though it is marked
    // as failed.
    QCOMPARE(f.window->quits, 1);
    f.window.reset();
    if (flags == "11")
        f.writeFile(QStringLiteral(".stempuhr.conf"),
                    f.readFile(QStringLiteral(".stempuhr.conf")).replace("\n01\n", "\n11\n"));
    // Drops what the first run showed, so that the tests count only the boxes of the restart.
    f.boxes->requests.clear();
}

void TestDayRecovery::recordsRealTime_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<QDateTime>("come");
    QTest::addColumn<QDateTime>("go");
    QTest::addColumn<QByteArray>("line");
    // 08:00:00 to 16:45:10 is 8:45:10; less 7:30 that leaves 1:15:10, and the record drops the
    // seconds.
    QTest::newRow("example line") << config() << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 14, 16, 45, 10)
                                  << "14.10.2004 (Do);08:00:00;16:45:10;+1:15" + job;
    // 9:00 less 7:30 is +1:30. Subtracting the times of day would give eight hours and +0:30. The
    // record is dated on the day of the Geht, also in the next row.
    QTest::newRow("night into winter time: 9 real hours")
        << config() << berlin(2004, 10, 30, 22, 0) << berlin(2004, 10, 31, 6, 0)
        << "31.10.2004 (So);22:00:00;06:00:00;+1:30" + job;
    // The hour skipped in this night leaves 7:00, which is half an hour short of the target.
    QTest::newRow("night into summer time: 7 real hours")
        << config() << berlin(2005, 3, 26, 22, 0) << berlin(2005, 3, 27, 6, 0)
        << "27.03.2005 (So);22:00:00;06:00:00;-0:30" + job;
    QTest::newRow("one-digit day and month") << config() << berlin(2004, 2, 1, 8, 0) << berlin(2004, 2, 1, 16, 45, 10)
                                             << "01.02.2004 (So);08:00:00;16:45:10;+1:15" + job;
    QTest::newRow("hours with a decimal comma")
        << config("7,5") << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 14, 16, 45, 10)
        << "14.10.2004 (Do);08:00:00;16:45:10;+1:15" + job;
    QTest::newRow("configured separator")
        << config("7.5", "01", "--") << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 14, 16, 45, 10)
        << QByteArray("14.10.2004 (Do)--08:00:00--16:45:10--+1:15--Schwer gearbeitet...\n");
}

void TestDayRecovery::recordsRealTime()
{
    QFETCH(QByteArray, configuration);
    QFETCH(QDateTime, come);
    QFETCH(QDateTime, go);
    QFETCH(QByteArray, line);
    f.clock->set(come);
    f.startWith(configuration);
    f.clickComeGo();
    f.clock->set(go);
    f.clickComeGo();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), line);
    QCOMPARE(f.configLines().size(), 10);
    // The hours must come back as they were written: "7,5" may be read as a number but not saved
    // as "7.5".
    QCOMPARE(f.configLines().at(0), configuration.left(configuration.indexOf('\n')));
    QVERIFY(f.boxes->requests.isEmpty());
}

void TestDayRecovery::forgottenDayAtStart_data()
{
    QTest::addColumn<QDateTime>("left");
    QTest::addColumn<QDateTime>("restart");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QList<int>>("choices");
    // An invalid time means that the moment last seen is the answer; a valid one stands for a time
    // the user typed in.
    QTest::addColumn<QTime>("answeredGo");
    // Answers to the box "Tag verwerfen?": 0 confirms, 1 goes back to the question.
    QTest::addColumn<QList<int>>("boxAnswers");
    QTest::addColumn<QTime>("offered");
    QTest::addColumn<QByteArray>("log");
    const QDateTime leftAt = berlin(2004, 10, 13, 16, 45, 10);
    const QList<int> record = {int(Choice::Record)};
    const QByteArray wednesday = "13.10.2004 (Mi);08:00:00;16:45:10;+1:15" + job;
    QTest::newRow("next morning 08:30") << leftAt << berlin(2004, 10, 14, 8, 30) << QByteArray("01") << record
                                        << QTime() << QList<int>() << QTime(16, 45, 10) << wednesday;
    // The time of day lies before the arrival's 08:00, so comparing times without dates would put
    // the restart before the start of the day.
    QTest::newRow("next morning before the arrival time")
        << leftAt << berlin(2004, 10, 14, 7, 55) << QByteArray("01") << record << QTime() << QList<int>()
        << QTime(16, 45, 10) << wednesday;
    QTest::newRow("auto-start after the record") << leftAt << berlin(2004, 10, 14, 8, 30) << QByteArray("11") << record
                                                 << QTime() << QList<int>() << QTime(16, 45, 10) << wednesday;
    // 08:00 to 17:30 is 9:30, hence +2:00. The question still offers 16:45:10, the moment last
    // seen.
    QTest::newRow("the user's go time") << leftAt << berlin(2004, 10, 14, 8, 30) << QByteArray("01") << record
                                        << QTime(17, 30) << QList<int>() << QTime(16, 45, 10)
                                        << "13.10.2004 (Mi);08:00:00;17:30:00;+2:00" + job;
    // Last seen at 19:00, but ten hours after 08:00 is 18:00. That is what the question offers and
    // what is recorded: 10:00 less 7:30 is +2:30.
    QTest::newRow("last seen after the limit is bounded")
        << berlin(2004, 10, 13, 19, 0) << berlin(2004, 10, 14, 8, 30) << QByteArray("01") << record << QTime()
        << QList<int>() << QTime(18, 0) << "13.10.2004 (Mi);08:00:00;18:00:00;+2:30" + job;
    QTest::newRow("Verwerfen, confirmed")
        << leftAt << berlin(2004, 10, 14, 8, 30) << QByteArray("01") << QList<int>{int(Choice::Discard)} << QTime()
        << QList<int>{0} << QTime(16, 45, 10) << QByteArray();
    // Going back raises the question a second time, so two choices are queued for one box answer.
    QTest::newRow("Verwerfen, back, Eintragen") << leftAt << berlin(2004, 10, 14, 8, 30) << QByteArray("01")
                                                << QList<int>{int(Choice::Discard), int(Choice::Record)} << QTime()
                                                << QList<int>{1} << QTime(16, 45, 10) << wednesday;
}

void TestDayRecovery::forgottenDayAtStart()
{
    QFETCH(QDateTime, left);
    QFETCH(QDateTime, restart);
    QFETCH(QByteArray, flags);
    QFETCH(QList<int>, choices);
    QFETCH(QTime, answeredGo);
    QFETCH(QList<int>, boxAnswers);
    QFETCH(QTime, offered);
    QFETCH(QByteArray, log);
    leaveRunning(berlin(2004, 10, 13, 8, 0), left, flags);
    f.clock->set(restart);
    for (int choice : choices) {
        const QDateTime go = answeredGo.isValid() ? berlin(2004, 10, 13, answeredGo.hour(), answeredGo.minute()) : left;
        // The answer is kept within the limit that the question itself sets: for the row left at
        // 19:00 this gives 18:00.
        f.recoveries->answers << RecoveryQuestion::Answer{Choice(choice), qMin(go, berlin(2004, 10, 13, 18, 0))};
    }
    f.boxes->answers = boxAnswers;
    // The question is raised during the start, so all the answers have to be queued by now.
    f.start();

    // One question for each queued choice: an answer left over or a question too many fails here.
    QCOMPARE(f.recoveries->requests.size(), choices.size());
    const RecoveryQuestion::Request question = f.recoveries->requests.first();
    QCOMPARE(question.caption, QStringLiteral("Vergessen zu gehen?"));
    QCOMPARE(question.text, QStringLiteral("Der Tag vom Mittwoch, 13.10.2004 läuft seit 08:00:00 und wurde nicht "
                                           "beendet.\nWann bist Du gegangen?"));
    QCOMPARE(question.earliest, berlin(2004, 10, 13, 8, 0));
    QCOMPARE(question.latest, berlin(2004, 10, 13, 18, 0));
    QCOMPARE(question.suggested, berlin(2004, 10, 13, offered.hour(), offered.minute(), offered.second()));
    QVERIFY(!question.offerKeepRunning);
    QCOMPARE(f.boxes->captions(), QStringList(boxAnswers.isEmpty() ? QStringList() : QStringList{"Tag verwerfen?"}));
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);

    // Then a normal start: stopped, or a new day at once with auto-start.
    const bool autoStart = flags == "11";
    QCOMPARE(button(), QString(autoStart ? "Geht" : "Kommt"));
    QCOMPARE(f.configLines().at(1), QByteArray(autoStart ? "running" : "closed"));
    // The state file belongs to a running day, so after the question it exists only if auto-start
    // has begun a new one.
    QCOMPARE(QFile::exists(f.homePath(stateName)), autoStart);
    // A tick after the question must not write the old day a second time.
    f.clock->advanceSeconds(1);
    f.tick();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    if (!autoStart)
        f.clickComeGo();
    // With auto-start the new day begins at the restart, 08:30:00. Otherwise it begins with the
    // click, after the clock has moved on by a second: 08:30:01.
    const QDateTime newArrival = autoStart ? restart : restart.addSecs(1);
    QCOMPARE(f.configLines().at(2), newArrival.time().toString(QStringLiteral("HH:mm:ss")).toLatin1());
}

void TestDayRecovery::resumesAsBefore_data()
{
    QTest::addColumn<QDateTime>("come");
    QTest::addColumn<QDateTime>("restart");
    QTest::addColumn<QByteArray>("flags");
    // Removes the state file before the restart, so that only the configuration is left, which has
    // a time of arrival but no date.
    QTest::addColumn<bool>("dropState");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("log");
    // The tick comes at 18:01:05, but the record ends at 18:01:00, the minute in which the stop
    // was due: 10:01 less 7:30 is +2:31.
    QTest::newRow("same date after the limit: first tick stops where the stop was due")
        << berlin(2004, 10, 14, 8, 0) << berlin(2004, 10, 14, 18, 1, 5) << QByteArray("01") << false
        << "+2:31 [seit 08:00:00]"
        << "14.10.2004 (Do);08:00:00;18:01:00;+2:31" + job;
    // Four hours since 22:00, so -3:30. A new date alone raises no question as long as the limit
    // is not reached.
    QTest::newRow("night shift inside the limit")
        << berlin(2004, 10, 14, 22, 0) << berlin(2004, 10, 15, 2, 0) << QByteArray("01") << false
        << "-3:30 [seit 22:00:00]" << QByteArray();
    QTest::newRow("auto-start on resumes instead of starting again")
        << berlin(2004, 10, 14, 7, 0) << berlin(2004, 10, 14, 12, 0) << QByteArray("11") << false
        << "-2:30 [seit 07:00:00]" << QByteArray();
    // With only 08:00 to go by, a restart at 08:30 counts as half an hour of work although a day
    // has passed: 0:30 less 7:30 is -7:00.
    QTest::newRow("older file without the state: the wall clock as ever")
        << berlin(2004, 10, 13, 8, 0) << berlin(2004, 10, 14, 8, 30) << QByteArray("01") << true
        << "-7:00 [seit 08:00:00]" << QByteArray();
}

void TestDayRecovery::resumesAsBefore()
{
    QFETCH(QDateTime, come);
    QFETCH(QDateTime, restart);
    QFETCH(QByteArray, flags);
    QFETCH(bool, dropState);
    QFETCH(QString, status);
    QFETCH(QByteArray, log);
    // The program ends in the same moment the day begins, so the time last seen is the arrival
    // itself.
    leaveRunning(come, come, flags);
    if (dropState)
        QVERIFY(QFile::remove(f.homePath(stateName)));
    const QByteArray configBefore = f.readFile(QStringLiteral(".stempuhr.conf"));
    f.clock->set(restart);
    f.start();
    QVERIFY(f.recoveries->requests.isEmpty());
    QCOMPARE(f.boxes->captions(), QStringList{"Stempuhr wurde unterbrochen"});
    // Resuming must leave the file as it was, byte for byte; a new arrival time or changed state
    // would show here.
    QCOMPARE(f.readFile(QStringLiteral(".stempuhr.conf")), configBefore);
    QCOMPARE(button(), QStringLiteral("Geht"));
    f.tick();
    QCOMPARE(statusText(), status);
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    // The first box reports the interruption. A second comes only in the row where the tick ends
    // the day and writes a record.
    QCOMPARE(f.boxes->requests.size(), log.isEmpty() ? 1 : 2);
}

void TestDayRecovery::recordedDayIsClosedAtStart_data()
{
    QTest::addColumn<QByteArray>("lastRecord");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("closed");
    const QByteArray today = "14.10.2004 (Do);08:00:00;16:45:10;+1:15" + job;
    QTest::newRow("recorded, then killed") << today << QByteArray("01") << true;
    QTest::newRow("recorded, killed, auto-start") << today << QByteArray("11") << true;
    // The come time agrees but the date does not, so this record is not the running day's and the
    // day must go on.
    QTest::newRow("an earlier day with the same come time")
        << "13.10.2004 (Mi);08:00:00;16:45:10;+1:15" + job << QByteArray("01") << false;
}

void TestDayRecovery::recordedDayIsClosedAtStart()
{
    QFETCH(QByteArray, lastRecord);
    QFETCH(QByteArray, flags);
    QFETCH(bool, closed);
    leaveRunning(berlin(2004, 10, 14, 8, 0), berlin(2004, 10, 14, 16, 45, 10), flags);
    // What a kill right after the record, before the file says "closed", leaves behind.
    f.writeFile(QStringLiteral("times.csv"), lastRecord);
    f.clock->set(berlin(2004, 10, 14, 16, 46));
    f.start();
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), lastRecord);
    QVERIFY(f.recoveries->requests.isEmpty());
    // The day was not in the log, so it is resumed with the usual box and the checks for a closed
    // day do not apply.
    if (!closed) {
        QCOMPARE(f.boxes->captions(), QStringList{"Stempuhr wurde unterbrochen"});
        return;
    }
    QVERIFY(f.boxes->requests.isEmpty());
    const bool autoStart = flags == "11";
    QCOMPARE(f.configLines().at(1), QByteArray(autoStart ? "running" : "closed"));
    // Auto-start begins a new day at the restart, 16:46:00. Without it the line keeps the arrival
    // of the day just closed.
    QCOMPARE(f.configLines().at(2), QByteArray(autoStart ? "16:46:00" : "08:00:00"));
    QCOMPARE(button(), QString(autoStart ? "Geht" : "Kommt"));
}

void TestDayRecovery::sleepGap_data()
{
    QTest::addColumn<int>("gapSeconds");
    // Suspended, or awake without a tick (hidden, the next change hours away).
    QTest::addColumn<bool>("suspended");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("boxAnswers");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QByteArray>("log");
    // From 08:00 to the last tick at 12:00 is four hours; less 7:30 that is -3:30.
    const QByteArray noon = "14.10.2004 (Do);08:00:00;12:00:00;-3:30" + job;
    QTest::newRow("10 minutes: no question")
        << 600 << true << int(Choice::Record) << QList<int>() << false << true << QByteArray();
    // One second more than the row above: exactly ten minutes are still let pass, anything longer
    // is asked about.
    QTest::newRow("Eintragen the last tick")
        << 601 << true << int(Choice::Record) << QList<int>() << true << false << noon;
    QTest::newRow("Weiterlaufen counts the gap")
        << 11 * 60 << true << int(Choice::KeepRunning) << QList<int>() << true << true << QByteArray();
    QTest::newRow("Verwerfen") << 11 * 60 << true << int(Choice::Discard) << QList<int>{0} << true << false
                               << QByteArray();
    // 19 hours after noon is long past the limit of 18:00. The question has to come before the
    // automatic stop, or the record would end later than the last tick.
    QTest::newRow("overnight: no automatic stop first")
        << 19 * 3600 << true << int(Choice::Record) << QList<int>() << true << false << noon;
    QTest::newRow("hidden for hours, awake: no question")
        << 3 * 3600 << false << int(Choice::Record) << QList<int>() << false << true << QByteArray();
}

void TestDayRecovery::sleepGap()
{
    QFETCH(int, gapSeconds);
    QFETCH(bool, suspended);
    QFETCH(int, choice);
    QFETCH(QList<int>, boxAnswers);
    QFETCH(bool, asks);
    QFETCH(bool, running);
    QFETCH(QByteArray, log);
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    f.clickComeGo();
    // 48 steps of 300 seconds lead from 08:00 to 12:00, each short enough not to count as a gap.
    // The last of them is the moment that the question has to suggest.
    for (int i = 0; i < 48; ++i) {
        f.clock->advanceSeconds(300);
        f.tick();
    }
    QVERIFY(f.recoveries->requests.isEmpty());
    // Both move the clock by the same amount; only the first counts as sleep, and the question
    // depends on that difference.
    if (suspended)
        f.clock->suspendSeconds(gapSeconds);
    else
        f.clock->advanceSeconds(gapSeconds);
    // Queued in the rows without a question as well, where it stays unused.
    f.recoveries->answers << RecoveryQuestion::Answer{Choice(choice), berlin(2004, 10, 14, 12, 0)};
    f.boxes->answers = boxAnswers;
    f.tick();

    QCOMPARE(f.recoveries->requests.size(), asks ? 1 : 0);
    if (asks) {
        const RecoveryQuestion::Request question = f.recoveries->requests.first();
        QCOMPARE(question.caption, QStringLiteral("Vergessen zu gehen?"));
        QVERIFY(question.offerKeepRunning);
        QCOMPARE(question.suggested, berlin(2004, 10, 14, 12, 0));
        QCOMPARE(question.earliest, berlin(2004, 10, 14, 8, 0));
        // The earlier of now and the limit: 12:10:01 after a gap of 601 seconds, but 18:00 on the
        // day before after the night.
        QCOMPARE(question.latest, qMin(f.clock->currentDateTime(), berlin(2004, 10, 14, 18, 0)));
    }
    QCOMPARE(f.readFile(QStringLiteral("times.csv")), log);
    QCOMPARE(button(), QString(running ? "Geht" : "Kommt"));
    QCOMPARE(f.configLines().at(1), QByteArray(running ? "running" : "closed"));
    QCOMPARE(f.boxes->captions(), QStringList(boxAnswers.isEmpty() ? QStringList() : QStringList{"Tag verwerfen?"}));
    // In minutes: 240 until noon plus the gap less the target of 450. A gap of 600 seconds gives
    // 240 + 10 - 450 = -200, shown as -3:20.
    if (running)
        QCOMPARE(statusText(), WorkClock::formatMinutes(4 * 60 + gapSeconds / 60 - 450) + " [seit 08:00:00]");
}

void TestDayRecovery::sleepQuestionAsksOnce()
{
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    f.clickComeGo();
    f.clock->suspendSeconds(3600);
    // Ticks during the open question are ignored; the user answers a quarter of an hour later.
    f.recoveries->onShow = [&](const RecoveryQuestion::Request&) {
        f.tick();
        f.clock->advanceSeconds(15 * 60);
    };
    f.tick();
    // Taken off before the next tick, so that a second question would be counted but could not
    // move the clock again.
    f.recoveries->onShow = {};
    f.clock->advanceSeconds(1);
    f.tick();
    // The tick after the answer must not find the hour of sleep again, nor take the quarter of an
    // hour at the open question for a gap.
    QCOMPARE(f.recoveries->requests.size(), 1);
    // The sleep and the wait both count: 1:15:01 since 08:00, less 7:30:00, is -6:14:59, and the
    // seconds are cut.
    QCOMPARE(statusText(), QStringLiteral("-6:14 [seit 08:00:00]"));
}

void TestDayRecovery::clockSetForwardIsNoSleep()
{
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    f.clickComeGo();
    // Only the time shown jumps; the machine has not slept. The hour counts as work, 1:00 less
    // 7:30, but raises no question.
    f.clock->set(berlin(2004, 10, 14, 9, 0));
    f.tick();
    QVERIFY(f.recoveries->requests.isEmpty());
    QCOMPARE(statusText(), QStringLiteral("-6:30 [seit 08:00:00]"));
    // A suspend afterwards still counts from the tick before it, not from the clock's jump.
    f.clock->suspendSeconds(11 * 60);
    // Keeping the day running needs no go time, so an invalid one will do.
    f.recoveries->answers << RecoveryQuestion::Answer{Choice::KeepRunning, QDateTime()};
    f.tick();
    QCOMPARE(f.recoveries->requests.size(), 1);
    QCOMPARE(f.recoveries->requests.first().suggested, berlin(2004, 10, 14, 9, 0));
}

void TestDayRecovery::clockSetBackWhileRunning()
{
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    f.clickComeGo();
    f.clock->set(berlin(2004, 10, 14, 8, 5));
    f.tick();
    QCOMPARE(statusText(), QStringLiteral("-7:25 [seit 08:00:00]"));
    // The clock now stands before the arrival. The time worked is then held at zero, not negative:
    // the status shows the full target missing and the bar stays at 0.
    f.clock->set(berlin(2004, 10, 13, 23, 0));
    f.tick();
    QCOMPARE(statusText(), QStringLiteral("-7:30 [seit 08:00:00]"));
    QCOMPARE(f.child<QProgressBar>("ProgressBar1")->value(), 0);
    QVERIFY(f.boxes->requests.isEmpty());
    QVERIFY(f.recoveries->requests.isEmpty());
    QCOMPARE(button(), QStringLiteral("Geht"));
}

void TestDayRecovery::stateFollowsTheDay()
{
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    QVERIFY(!QFile::exists(f.homePath(stateName)));
    f.clickComeGo();
    // The moments are written with their offset, so a restart can tell the day as well as the
    // time. They have a file of their own, and the configuration keeps its number of lines.
    QCOMPARE(f.readFile(stateName), "arrival=2004-10-14T08:00:00+02:00\nseen=2004-10-14T08:00:00+02:00\n");
    QCOMPARE(f.configLines().size(), 10);

    // A second per tick; the last-seen moment is written every five minutes only.
    for (int i = 0; i < 299; ++i) {
        f.clock->advanceSeconds(1);
        f.tick();
    }
    QCOMPARE(f.readFile(stateName), "arrival=2004-10-14T08:00:00+02:00\nseen=2004-10-14T08:00:00+02:00\n");
    // The 300th second completes the five minutes, and only this tick moves the last-seen moment
    // from 08:00:00 to 08:05:00.
    f.clock->advanceSeconds(1);
    f.tick();
    QCOMPARE(f.readFile(stateName), "arrival=2004-10-14T08:00:00+02:00\nseen=2004-10-14T08:05:00+02:00\n");

    f.clock->set(berlin(2004, 10, 14, 8, 7, 30));
    // An exit saves the current moment at once, here 2:30 after the last regular write. The window
    // object stays alive, so the test can go on with the same day.
    f.window->exitProgram();
    QCOMPARE(f.readFile(stateName), "arrival=2004-10-14T08:00:00+02:00\nseen=2004-10-14T08:07:30+02:00\n");
    // A logout or a signal leaves the day running too, and is an exit as well.
    f.clock->set(berlin(2004, 10, 14, 8, 9, 15));
    f.window->endSession();
    QCOMPARE(f.readFile(stateName), "arrival=2004-10-14T08:00:00+02:00\nseen=2004-10-14T08:09:15+02:00\n");

    // This click is the Geht: it ends the day, and the state file goes with it.
    f.clickComeGo();
    QVERIFY(!QFile::exists(f.homePath(stateName)));
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
}

void TestDayRecovery::gehtRecordsBeforeMarkingClosed()
{
    // A directory in the log's place makes the append fail; while its box is up, the day's record has
    // been tried and the configuration must still say "running", so that a kill there loses nothing.
    f.clock->set(berlin(2004, 10, 14, 8, 0));
    f.startWith(config());
    f.clickComeGo();
    QVERIFY(QDir(f.home->path()).mkdir(QStringLiteral("times.csv")));
    QByteArray stateDuringBox;
    // Runs while the box is open, in the middle of the click below, which is the only time the
    // order of the two steps can be seen from outside.
    f.boxes->onShow = [&](const MessageBox::Request& request) {
        // Other boxes are passed over. If this one never appears, the variable stays empty and the
        // comparison with "running" fails.
        if (request.caption == QLatin1String("Protokolldatei nicht beschreibbar!"))
            stateDuringBox = f.configLines().at(1);
    };
    f.clock->set(berlin(2004, 10, 14, 16, 45, 10));
    f.clickComeGo();
    QCOMPARE(stateDuringBox, QByteArray("running"));
    // Once the box is answered the day counts as closed, even though the log could not be written.
    QCOMPARE(f.configLines().at(1), QByteArray("closed"));
}

// Creates the QApplication before the tests run; the moc output included below belongs to the
// class declared in this source file.
QTEST_MAIN(TestDayRecovery)
#include "tst_dayrecovery.moc"
