/*
 * Puts the question to the user and lets DayDecisions turn the answer into the next step. One
 * method serves a question that a step already carries, the other the question raised by a sleep,
 * which starts from the arrival and the length of the suspension. Neither acts on the outcome: the
 * returned step is the whole result.
 */
#include "DayQuestions.h"

#include "Clock.h"
#include "RecoveryQuestion.h"

DayDecisions::Step DayQuestions::answer(QWidget* parent, const DayDecisions::Step& step, int limitMinutes,
                                        const Clock& clock)
{
    switch (step.question) {
    case DayDecisions::Step::Question::WhenLeft:
        return DayDecisions::afterForgotten(
            RecoveryQuestion::ask(parent, step.day, step.day.lastSeen(), limitMinutes, clock.currentDateTime(), false));
    case DayDecisions::Step::Question::WhenCame: {
        const auto answer = RecoveryQuestion::askArrival(parent, step.day, limitMinutes, clock.currentDateTime());
        // The question may have stood open for long: the day is last seen when it was answered.
        return DayDecisions::afterFutureArrival(answer, clock.currentDateTime());
    }
    case DayDecisions::Step::Question::None:
        break;
    }
    return step;
}

DayDecisions::Step DayQuestions::afterSleep(QWidget* parent, const QDateTime& arrival, qint64 suspendedMsecs,
                                            int limitMinutes, const Clock& clock)
{
    // Read once, before the question opens, so that the moment of falling asleep does not shift
    // while the user thinks.
    const QDateTime now = clock.currentDateTime();
    const QDateTime fellAsleep = DayDecisions::fellAsleepAt(now, suspendedMsecs);
    const auto answer =
        RecoveryQuestion::ask(parent, RunningDay(arrival, fellAsleep), fellAsleep, limitMinutes, now, true);
    return DayDecisions::afterSleep(answer, fellAsleep);
}
