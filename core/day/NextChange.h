#pragma once

#include <QDateTime>

class WorkClock;

// When anything that a hidden window, the mini window or the tray shows of a running day next
// changes: the target reached (colour and caption), the automatic stop, a working-time notice,
// midnight, the running day's state refresh, and where the tray shows it, the next whole percent.
// Between these moments nothing needs to wake. The day's figures are the work clock's, which
// counts the day's earlier stints and its legal breaks.
class NextChange {
public:
    struct Watched {
        // The day stops itself once its whole minutes of work exceed this.
        int autoStopLimitMinutes = 0;
        // The day's minutes of work at which the next working-time notice falls due; negative for none.
        double noticeAtMinutes = -1;
        bool percentShown = false;
        // Invalid for a day without a state file.
        QDateTime stateRefresh;
    };

    // Never earlier than a second after now; a percent step never earlier than a minute after now.
    static QDateTime after(const WorkClock& day, const Watched& watched, const QDateTime& now);

    static constexpr qint64 shortestPercentWaitSeconds = 60;
};
