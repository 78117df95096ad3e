#pragma once

#include "RecoveryAnswer.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;
class RunningDay;

// Asks when the user left a day that was never closed: a forgotten "Geht" found at start-up, or a
// gap in the ticks after the machine slept. Like the message boxes, tests answer it through a handler
// instead of a modal loop. "Verwerfen" is confirmed once more through a message box before it counts.
class RecoveryQuestion {
public:
    using Choice = RecoveryAnswer::Choice;
    using Answer = RecoveryAnswer;

    struct Request {
        QWidget* parent;
        QString caption;
        QString text;
        // Moments in the zone of now; the field shows their wall-clock time.
        QDateTime earliest;
        QDateTime latest;
        QDateTime suggested;
        bool offerKeepRunning;
    };
    using Handler = std::function<Answer(const Request&)>;

    // suggested is kept between the arrival and the auto-stop limit after it (and not after now).
    static Answer ask(QWidget* parent, const RunningDay& day, const QDateTime& suggested, int limitMinutes,
                      const QDateTime& now, bool offerKeepRunning);
    static Request requestFor(QWidget* parent, const RunningDay& day, const QDateTime& suggested, int limitMinutes,
                              const QDateTime& now, bool offerKeepRunning);
    // A running day whose arrival lies in the future (the clock was ahead at Kommt): when did the
    // user come? The time chosen is the answer's go; Record takes it as the arrival.
    static Answer askArrival(QWidget* parent, const RunningDay& day, int limitMinutes, const QDateTime& now);
    static Request arrivalRequestFor(QWidget* parent, const RunningDay& day, int limitMinutes, const QDateTime& now);

    // An empty handler restores the real dialog.
    static void setHandler(Handler handler);

private:
    static Answer askUntilSettled(Request request);
    static Answer askOnce(const Request& request);
    static bool discardConfirmed(const Request& request);
};
