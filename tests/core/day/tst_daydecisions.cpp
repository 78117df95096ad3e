/*
 * Table-driven Qt tests check what is decided about a running day at start, after the user's
 * answer to a question, after a suspend and at exit. Each function ending in _data fills a table,
 * and QtTest runs the slot of the matching name once per row, which fetches the columns by name.
 * Where a decision is a step with several fields, shape() flattens it to one text that is compared
 * with the row's expected text. Times are built in one fixed zone, so the results do not depend on
 * the machine's own zone.
 */
#include "DayDecisions.h"

#include <QTest>
#include <QTimeZone>

namespace {
QDateTime berlin(int day, int hour, int minute)
{
    return QDateTime(QDate(2004, 10, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// Ten hours, the default auto-stop limit.
constexpr int limit = 600;

using Question = DayDecisions::Step::Question;
using Choice = RecoveryAnswer::Choice;

// The step's fields as one text, so that a row names every field it expects and a failure shows them all.
QString shape(const DayDecisions::Step& step)
{
    // The order of these checks is the order of the words in the expected texts, joined by a comma
    // and a space. Moving a check, or adding one in the middle, means rewriting the rows that name
    // both parts. A step with nothing set gives an empty text.
    QStringList parts;
    if (step.question == Question::WhenLeft)
        parts << QStringLiteral("ask when left");
    if (step.question == Question::WhenCame)
        parts << QStringLiteral("ask when came");
    if (step.countDay)
        parts << QStringLiteral("count");
    if (step.goesOn)
        parts << QStringLiteral("goes on");
    if (step.halt)
        parts << QStringLiteral("halt");
    if (step.record)
        parts << QStringLiteral("record ") + step.recordEnd.toString(QStringLiteral("dd. HH:mm"));
    if (step.close)
        parts << QStringLiteral("close");
    // A resumed day with a valid arrival shows that arrival; without one, the step resumes on the
    // wall clock, and the two must read differently in a failure.
    if (step.resume)
        parts << (step.day.isValid()
                      ? QStringLiteral("resume ") + step.day.arrival().toString(QStringLiteral("dd. HH:mm"))
                      : QStringLiteral("resume on wall clock"));
    if (!step.newComeTime.isEmpty())
        parts << QStringLiteral("come ") + step.newComeTime;
    if (step.startNormally)
        parts << QStringLiteral("start normally");
    if (step.newStint)
        parts << QStringLiteral("new stint");
    return parts.join(QStringLiteral(", "));
}
} // namespace

class TestDayDecisions : public QObject {
    Q_OBJECT

private slots:
    void atStart_data();
    void atStart();
    void answers_data();
    void answers();
    void asksAfterSleep_data();
    void asksAfterSleep();
    void atExit_data();
    void atExit();
};

void TestDayDecisions::atStart_data()
{
    // The columns are matched by name and type in QFETCH, and the values of each row must follow
    // the order in which the columns are added. Plain string literals in a row are stored as
    // QString.
    QTest::addColumn<bool>("running");
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<QString>("comeTime");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("recordDate");
    QTest::addColumn<QString>("expected");
    const QString eight = QStringLiteral("08:00:00");
    const QDateTime thursday = berlin(14, 8, 0);
    QTest::newRow("closed") << false << QDateTime() << eight << thursday << QDate() << "start normally";
    QTest::newRow("running today") << true << thursday << eight << berlin(14, 12, 0) << QDate() << "resume 14. 08:00";
    // From 22:00 to 06:00 is 480 minutes, under the limit of 600, so the new date alone does not
    // raise a question.
    QTest::newRow("running since yesterday")
        << true << berlin(13, 22, 0) << "22:00:00" << berlin(14, 6, 0) << QDate() << "resume 13. 22:00";
    // From 08:00 to 08:30 the next day is 1470 minutes, past the limit and on another date. The
    // last record is from the 12th, so it does not cover the day begun on the 13th and the user
    // has to be asked.
    QTest::newRow("forgotten") << true << berlin(13, 8, 0) << eight << berlin(14, 8, 30) << QDate(2004, 10, 12)
                               << "ask when left, count";
    // The stored arrival lies two hours after the present moment, so no worked time can be counted
    // from it.
    QTest::newRow("future arrival") << true << berlin(14, 10, 0) << "10:00:00" << thursday << QDate()
                                    << "ask when came";
    // Flown to New York: 08:00 in Berlin is 02:00 there, the same date, so the day goes on.
    QTest::newRow("zone changed") << true << thursday << eight
                                  << QDateTime(QDate(2004, 10, 14), QTime(5, 0), QTimeZone("America/New_York"))
                                  << QDate() << "resume 14. 08:00";
    QTest::newRow("no state") << true << QDateTime() << eight << berlin(14, 12, 0) << QDate() << "resume on wall clock";
    // The record has the day's own date and come time, so the running day is closed without a
    // question and a normal start follows.
    QTest::newRow("recorded, not closed")
        << true << thursday << eight << berlin(14, 17, 0) << QDate(2004, 10, 14) << "close, start normally";
}

void TestDayDecisions::atStart()
{
    QFETCH(bool, running);
    QFETCH(QDateTime, arrival);
    QFETCH(QString, comeTime);
    QFETCH(QDateTime, now);
    QFETCH(QDate, recordDate);
    QFETCH(QString, expected);
    DayDecisions::Facts facts;
    facts.running = running;
    facts.comeTime = comeTime;
    // An invalid arrival column stands for a missing state, so the default-constructed day is used
    // for it.
    facts.state = arrival.isValid() ? RunningDay(arrival, now) : RunningDay();
    facts.lastRecordDate = recordDate;
    // The record gets the same come time as the running day, so in these rows only the record's
    // date decides whether it belongs to that day.
    facts.lastRecordComeTime = comeTime;
    facts.now = now;
    facts.limitMinutes = limit;
    const DayDecisions::Step step = DayDecisions::atStart(facts);
    QCOMPARE(shape(step), expected);
    // The text from shape() does not name the arrival when a question is asked, so the day handed
    // along with the question is checked here.
    if (step.question != Question::None)
        QCOMPARE(step.day.arrival(), arrival);
}

void TestDayDecisions::answers_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("expected");
    // The rows carry these as plain integers, 0 to 2. answers() declares the same list again and
    // also compares with 0 and 1, so the order must stay equal in both places.
    enum { Forgotten, FutureArrival, Sleep };
    QTest::newRow("forgotten, recorded") << int(Forgotten) << int(Choice::Record)
                                         << "record 14. 09:15, close, start normally";
    QTest::newRow("forgotten, discarded") << int(Forgotten) << int(Choice::Discard) << "close, start normally";
    QTest::newRow("future arrival, corrected")
        << int(FutureArrival) << int(Choice::Record) << "resume 14. 09:15, come 09:15:00";
    QTest::newRow("future arrival, discarded") << int(FutureArrival) << int(Choice::Discard) << "close, start normally";
    QTest::newRow("after a suspend, kept running") << int(Sleep) << int(Choice::KeepRunning) << "goes on";
    // The record ends at 12:00, the moment handed to afterSleep(), and not at the 09:15 in the
    // answer. The recorded row below uses the 09:15.
    QTest::newRow("after a suspend, a break")
        << int(Sleep) << int(Choice::Break) << "halt, record 14. 12:00, close, new stint";
    QTest::newRow("after a suspend, recorded") << int(Sleep) << int(Choice::Record) << "halt, record 14. 09:15, close";
    QTest::newRow("after a suspend, discarded") << int(Sleep) << int(Choice::Discard) << "halt, close";
}

void TestDayDecisions::answers()
{
    enum { Forgotten, FutureArrival, Sleep };
    QFETCH(int, question);
    QFETCH(int, choice);
    QFETCH(QString, expected);
    // Every row gets the same 09:15, also for choices whose expected text has no time. Because it
    // differs from the 12:00 and 13:00 used below, the text shows which moment a step took.
    const RecoveryAnswer answer{Choice(choice), berlin(14, 9, 15)};
    const QDateTime now = berlin(14, 13, 0);
    const DayDecisions::Step step = question == 0   ? DayDecisions::afterForgotten(answer)
                                    : question == 1 ? DayDecisions::afterFutureArrival(answer, now)
                                                    : DayDecisions::afterSleep(answer, berlin(14, 12, 0));
    QCOMPARE(shape(step), expected);
    // A resumed day must count as last seen at the present moment, 13:00, and not at the corrected
    // arrival of 09:15.
    if (step.resume)
        QCOMPARE(step.day.lastSeen(), now);
    // The change journal names the record's writer by the question answered.
    if (step.record)
        QCOMPARE(step.recordCause, question == Forgotten ? "Nachtrag" : "Ruhezustand");
}

void TestDayDecisions::asksAfterSleep_data()
{
    QTest::addColumn<QDateTime>("arrival");
    QTest::addColumn<qint64>("suspendedMsecs");
    QTest::addColumn<bool>("asks");
    // The threshold is held in seconds while the suspended time is in milliseconds. The rows lie
    // one second to either side of it, so they follow if the constant changes.
    const qint64 gap = RunningDay::sleepGapSeconds * 1000;
    QTest::newRow("slept long") << berlin(14, 8, 0) << gap + 1000 << true;
    QTest::newRow("dozed") << berlin(14, 8, 0) << gap - 1000 << false;
    // Without a valid arrival no question is asked, even at six times the threshold.
    QTest::newRow("on the wall clock alone") << QDateTime() << gap * 6 << false;
}

void TestDayDecisions::asksAfterSleep()
{
    QFETCH(QDateTime, arrival);
    QFETCH(qint64, suspendedMsecs);
    QFETCH(bool, asks);
    QCOMPARE(DayDecisions::asksAfterSleep(arrival, suspendedMsecs), asks);
}

void TestDayDecisions::atExit_data()
{
    using AtExit = DayDecisions::AtExit;
    QTest::addColumn<int>("exitMode");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("mode 0 records") << 0 << true << int(AtExit::Record);
    QTest::newRow("mode 1 keeps running") << 1 << true << int(AtExit::KeepRunning);
    QTest::newRow("mode 2 asks") << 2 << true << int(AtExit::Ask);
    // When the start was not stored, modes 1 and 2 both give the same result, so the stored flag
    // outranks the mode in these rows.
    QTest::newRow("unstored start, mode 1") << 1 << false << int(AtExit::RecordUnstored);
    QTest::newRow("unstored start, mode 2") << 2 << false << int(AtExit::RecordUnstored);
}

void TestDayDecisions::atExit()
{
    QFETCH(int, exitMode);
    QFETCH(bool, stored);
    QFETCH(int, expected);
    QCOMPARE(int(DayDecisions::atExit(exitMode, stored)), expected);
}

// This main creates a QCoreApplication, so the test needs no display. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDayDecisions)
#include "tst_daydecisions.moc"
