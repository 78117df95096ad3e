#pragma once

#include "RecoveryQuestion.h"

#include <QList>

#include <functional>

// Answers every recovery question while it lives and remembers what was asked. Answers are taken
// from the queue in order; once it is empty, a question after a sleep keeps the day running (so
// that a test may jump the clock between two ticks) and one at start-up records the offered time.
class RecoveryRecorder {
public:
    RecoveryRecorder()
    {
        RecoveryQuestion::setHandler([this](const RecoveryQuestion::Request& request) {
            requests << request;
            if (onShow)
                onShow(request);
            if (!answers.isEmpty())
                return answers.takeFirst();
            const auto choice =
                request.offerKeepRunning ? RecoveryQuestion::Choice::KeepRunning : RecoveryQuestion::Choice::Record;
            return RecoveryQuestion::Answer{choice, request.suggested};
        });
    }
    ~RecoveryRecorder() { RecoveryQuestion::setHandler({}); }
    RecoveryRecorder(const RecoveryRecorder&) = delete;
    RecoveryRecorder& operator=(const RecoveryRecorder&) = delete;

    QList<RecoveryQuestion::Request> requests;
    QList<RecoveryQuestion::Answer> answers;
    // Runs while the question is "open", like a nested event loop would let ticks and time pass.
    std::function<void(const RecoveryQuestion::Request&)> onShow;
};
