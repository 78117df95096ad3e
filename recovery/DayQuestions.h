#pragma once

#include "DayDecisions.h"

#include <QDateTime>

class Clock;
class QWidget;

// Asks the question a decision about the running day names (when did the user leave, when did
// they come, what was the sleep) and gives the step its answer leads to.
class DayQuestions {
public:
    // A step without a question is returned as it is.
    static DayDecisions::Step answer(QWidget* parent, const DayDecisions::Step& step, int limitMinutes,
                                     const Clock& clock);
    // The machine slept for suspendedMsecs since the last tick of the day that arrived then.
    static DayDecisions::Step afterSleep(QWidget* parent, const QDateTime& arrival, qint64 suspendedMsecs,
                                         int limitMinutes, const Clock& clock);
};
