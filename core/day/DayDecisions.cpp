/*
 * Turns facts and answers into Step values without touching the clock, files or window itself.
 * atStart() either settles the matter or names a question, whose answer goes to afterForgotten()
 * or afterFutureArrival(). After a sleep, asksAfterSleep() tells whether to ask, and
 * fellAsleepAt() gives the moment afterSleep() needs. A Step begins with nothing to do, so a
 * branch sets just the actions it wants.
 */
#include "DayDecisions.h"

DayDecisions::Step DayDecisions::atStart(const Facts& facts)
{
    Step step;
    if (!facts.running) {
        step.startNormally = true;
        return step;
    }
    switch (facts.state.atStart(facts.comeTime, facts.now, facts.limitMinutes, facts.lastRecordDate,
                                facts.lastRecordComeTime)) {
    // step.day stays invalid on purpose: that is the sign to resume from the come time.
    case RunningDay::AtStart::ResumeOnWallClock:
        step.resume = true;
        break;
    case RunningDay::AtStart::Resume:
        step.resume = true;
        step.day = facts.state;
        break;
    case RunningDay::AtStart::CloseRecorded:
        // step.record stays false, so the day is closed without writing a record before the normal
        // start.
        step.close = true;
        step.startNormally = true;
        break;
    case RunningDay::AtStart::AskWhenLeft:
        step.question = Step::Question::WhenLeft;
        step.day = facts.state;
        step.countDay = true;
        break;
    case RunningDay::AtStart::AskWhenCame:
        step.question = Step::Question::WhenCame;
        step.day = facts.state;
        break;
    }
    return step;
}

DayDecisions::Step DayDecisions::afterForgotten(const RecoveryAnswer& answer)
{
    Step step;
    // Like every record, a recovered one is dated by the day its stint ended.
    step.record = answer.choice == RecoveryAnswer::Choice::Record;
    step.recordEnd = answer.go;
    step.recordCause = QStringLiteral("Nachtrag");
    // Any choice other than Record still closes the day, just without a record of it.
    step.close = true;
    step.startNormally = true;
    return step;
}

DayDecisions::Step DayDecisions::afterFutureArrival(const RecoveryAnswer& answer, const QDateTime& now)
{
    Step step;
    // Resumed from the arrival the user gives, so that its record agrees with its times; or discarded.
    if (answer.choice != RecoveryAnswer::Choice::Record) {
        step.close = true;
        step.startNormally = true;
        return step;
    }
    step.resume = true;
    // The answer's go field carries the arrival here, not a leaving time.
    step.day = RunningDay(answer.go, now);
    step.newComeTime = answer.go.time().toString(QStringLiteral("HH:mm:ss"));
    return step;
}

bool DayDecisions::asksAfterSleep(const QDateTime& arrival, qint64 suspendedMsecs)
{
    return arrival.isValid() && RunningDay::isSleepGap(suspendedMsecs);
}

QDateTime DayDecisions::fellAsleepAt(const QDateTime& now, qint64 suspendedMsecs)
{
    // Awake at 13:00 after 3,600,000 ms suspended gives 12:00.
    return now.addMSecs(-suspendedMsecs);
}

DayDecisions::Step DayDecisions::afterSleep(const RecoveryAnswer& answer, const QDateTime& fellAsleep)
{
    Step step;
    if (answer.choice == RecoveryAnswer::Choice::KeepRunning) {
        step.goesOn = true;
        return step;
    }
    const bool takeBreak = answer.choice == RecoveryAnswer::Choice::Break;
    step.halt = true;
    // Break and Record both write a record; any other answer that gets here halts and closes the
    // day without one. For a sleep from 12:00 to 13:00, Break records up to 12:00 and starts a new
    // stint, so the hour is in neither.
    step.record = takeBreak || answer.choice == RecoveryAnswer::Choice::Record;
    // The time asleep was a break: the stint ended when the machine went to sleep, a new one begins now.
    step.recordEnd = takeBreak ? fellAsleep : answer.go;
    step.recordCause = QStringLiteral("Ruhezustand");
    step.close = true;
    step.newStint = takeBreak;
    return step;
}

DayDecisions::AtExit DayDecisions::atExit(int exitMode, bool stored)
{
    // Checked before the mode, so even mode 2 records an unstored day without asking.
    if (!stored)
        return AtExit::RecordUnstored;
    switch (exitMode) {
    case 0:
        return AtExit::Record;
    case 2:
        return AtExit::Ask;
    default:
        return AtExit::KeepRunning;
    }
}

QString DayDecisions::goText(const QDateTime& go)
{
    return go.time().toString(QStringLiteral("HH:mm:ss"));
}
