#pragma once

#include "RecoveryAnswer.h"
#include "RunningDay.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// What the window does with a running day at start, after the machine slept and at the exit:
// resume it, ask when the user left or came, record it, close it, begin anew. It only decides; the
// window has the question it names asked (DayQuestions), then writes and shows what the step says,
// in the order of its fields.
class DayDecisions {
public:
    // What the files say at start.
    struct Facts {
        // The nine-line file says a day runs, since comeTime.
        bool running = false;
        QString comeTime;
        // The state file's day; invalid without one.
        RunningDay state;
        QDate lastRecordDate;
        QString lastRecordComeTime;
        QDateTime now;
        int limitMinutes = 0;
    };

    struct Step {
        enum class Question { None, WhenLeft, WhenCame };
        // Asked first; its answer gives the next step (afterForgotten(), afterFutureArrival()).
        Question question = Question::None;
        // The day asked about or resumed; an invalid one resumes from the come time on the wall clock.
        RunningDay day;
        // Before a question about when the user left: the window counts the day up to now.
        bool countDay = false;
        // The day goes on unchanged (a sleep the user kept running through).
        bool goesOn = false;
        // The clock stops first (after a sleep).
        bool halt = false;
        // A record of the day's stint ending at recordEnd.
        bool record = false;
        QDateTime recordEnd;
        // What the change journal names as the record's writer.
        QString recordCause;
        // The configuration stored as closed.
        bool close = false;
        bool resume = false;
        // Non-empty: the configuration's come time becomes this, and the running day is stored.
        QString newComeTime;
        // A start as without a running day: the clock starts if the settings start it with the program.
        bool startNormally = false;
        // A new stint begins now (the time asleep was a break).
        bool newStint = false;
    };

    static Step atStart(const Facts& facts);
    // The answer to Question::WhenLeft.
    static Step afterForgotten(const RecoveryAnswer& answer);
    // The answer to Question::WhenCame: Record takes the time chosen as the arrival.
    static Step afterFutureArrival(const RecoveryAnswer& answer, const QDateTime& now);

    // A day measured on the wall clock alone has no moment to offer after a sleep.
    static bool asksAfterSleep(const QDateTime& arrival, qint64 suspendedMsecs);
    // The program woke at once: it fell asleep when the suspended time began.
    static QDateTime fellAsleepAt(const QDateTime& now, qint64 suspendedMsecs);
    static Step afterSleep(const RecoveryAnswer& answer, const QDateTime& fellAsleep);

    // What an exit does with a running day, by the settings' exit mode (0 records it, 2 asks, any
    // other keeps it running). A day whose start is stored nowhere is recorded whatever the mode,
    // since the next start could not resume it; the user is told why.
    enum class AtExit { Record, RecordUnstored, Ask, KeepRunning };
    static AtExit atExit(int exitMode, bool stored);

    // The go text a recovered record carries: the go time confirmed.
    static QString goText(const QDateTime& go);
};
