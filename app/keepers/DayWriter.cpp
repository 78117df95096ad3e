#include "DayWriter.h"

#include "AccountKeeper.h"
#include "Clock.h"
#include "Configuration.h"
#include "ConflictKeeper.h"
#include "DayRecord.h"
#include "MessageBox.h"
#include "RecordedDay.h"
#include "Trace.h"
#include "WorkClock.h"

#include <QDebug>
#include <QWidget>

DayWriter::DayWriter(const Clock& clock, const Configuration& config, ConflictKeeper* conflicts, AccountKeeper* account,
                     QWidget* window)
    : QObject(window)
    , clock(clock)
    , config(config)
    , conflicts(conflicts)
    , account(account)
    , window(window)
{
}

bool DayWriter::write(WorkClock& day, const QDateTime& end, const QString& goText, const QString& cause)
{
    const LogChange change{!cause.isEmpty()       ? cause
                           : !nextCause.isEmpty() ? nextCause
                                                  : QStringLiteral("Geht"),
                           {},
                           clock.currentDateTime()};
    nextCause.clear();
    // Records of the day that a copy brought while it ran are earlier stints too: the record is the
    // day's share after all of them.
    conflicts->merge();
    RecordedDay::continueOn(day, config.logFileName, config.separator, account->settings(), end);
    const DayRecord record{end.date(), day.comeTextAt(end, config.comeTime), goText, day.recordedOvertime(end),
                           config.jobDescription};
    const QString line = record.line(config.separator);
    qCDebug(stempuhrTrace).noquote() << QStringLiteral("-->") + line;
    if (record.appendTo(config.logFileName, config.separator, change)) {
        account->recorded(record);
        return true;
    }
    // The clock has stopped already: the user must get the day's text to recover it by hand.
    MessageBox::information(window, tr("Protokolldatei nicht beschreibbar!"),
                            tr("Der Tag konnte nicht in die Protokolldatei\n%1\ngeschrieben werden. "
                               "Bitte trage ihn von Hand nach:\n%2")
                                .arg(config.logFileName, line.trimmed()));
    return false;
}
