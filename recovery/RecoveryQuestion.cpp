/*
 * Builds the question about a day left open or begun in the future, and puts it until the answer
 * stands. ask and askArrival each turn the running day into a Request with its bounds and
 * suggestion; askUntilSettled passes that to askOnce, where an installed handler answers in place
 * of the modal dialog. A discard has to be confirmed in a message box, and going back there starts
 * another round with the same request but for the suggested time.
 */
#include "RecoveryQuestion.h"

#include "AppIcon.h"
#include "MessageBox.h"
#include "RecoveryDialog.h"
#include "RunningDay.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// A static inside the function is built at its first use, so the handler exists however early
// setHandler is called.
RecoveryQuestion::Handler& handler()
{
    static RecoveryQuestion::Handler instance;
    return instance;
}

// The class declares no translation functions of its own; this gives the texts its name as their
// context.
QString tr(const char* text)
{
    return QCoreApplication::translate("RecoveryQuestion", text);
}
} // namespace

RecoveryQuestion::Answer RecoveryQuestion::ask(QWidget* parent, const RunningDay& day, const QDateTime& suggested,
                                               int limitMinutes, const QDateTime& now, bool offerKeepRunning)
{
    return askUntilSettled(requestFor(parent, day, suggested, limitMinutes, now, offerKeepRunning));
}

RecoveryQuestion::Answer RecoveryQuestion::askArrival(QWidget* parent, const RunningDay& day, int limitMinutes,
                                                      const QDateTime& now)
{
    return askUntilSettled(arrivalRequestFor(parent, day, limitMinutes, now));
}

RecoveryQuestion::Request RecoveryQuestion::arrivalRequestFor(QWidget* parent, const RunningDay& day, int limitMinutes,
                                                              const QDateTime& now)
{
    // Widened before the multiplication, so that a large limit cannot overflow an int. With a
    // limit of 600 minutes and now at 18:00, earliest is 08:00.
    const QDateTime earliest = now.addSecs(-qint64(limitMinutes) * 60);
    // The arrival's time of day today is what the user saw on the clock; it may still be right.
    QDateTime suggested = RunningDay::atWallClock(now.date(), day.arrival().time(), now);
    // An arrival stored for tomorrow 07:55 and asked about today at 08:00 suggests 07:55 today;
    // one stored for 09:30 would still be ahead, so now is suggested instead.
    if (suggested > now || suggested < earliest)
        suggested = now;
    const QDateTime arrival = RunningDay::inZoneOf(day.arrival(), now);
    const QString text = tr("Der laufende Tag hat am %1 um %2 begonnen, und das liegt in der Zukunft: die Uhr ging "
                            "bei \"Kommt\" wohl vor.\nWann bist Du gekommen?")
                             .arg(arrival.toString(QStringLiteral("dd.MM.yyyy")), day.arrivalText());
    return {parent, tr("Ankunft in der Zukunft"), text, earliest, now, suggested, false};
}

RecoveryQuestion::Request RecoveryQuestion::requestFor(QWidget* parent, const RunningDay& day,
                                                       const QDateTime& suggested, int limitMinutes,
                                                       const QDateTime& now, bool offerKeepRunning)
{
    const QDateTime earliest = RunningDay::inZoneOf(day.arrival(), now);
    const QDateTime latestGo = RunningDay::inZoneOf(day.latestGo(limitMinutes), now);
    // Whichever comes first ends the range: if the limit runs out at 18:00, a question at 12:00
    // allows times up to 12:00, one on the next morning up to 18:00.
    const QDateTime latest = latestGo > now ? now : latestGo;
    QDateTime go = RunningDay::inZoneOf(day.boundedGo(suggested, limitMinutes), now);
    // boundedGo is not told now and may return a later moment; the suggestion must stay within the
    // range offered.
    if (go > latest)
        go = latest;
    const QDate date = day.arrival().date();
    const QString weekday = QLocale(QLocale::German).standaloneDayName(date.dayOfWeek(), QLocale::LongFormat);
    const QString text = tr("Der Tag vom %1, %2 läuft seit %3 und wurde nicht beendet.\nWann bist Du gegangen?")
                             .arg(weekday, date.toString(QStringLiteral("dd.MM.yyyy")), day.arrivalText());
    return {parent, tr("Vergessen zu gehen?"), text, earliest, latest, go, offerKeepRunning};
}

void RecoveryQuestion::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

RecoveryQuestion::Answer RecoveryQuestion::askUntilSettled(Request request)
{
    for (;;) {
        const Answer answer = askOnce(request);
        // The confirmation is asked for a discard alone; every other choice returns at once.
        if (answer.choice != Choice::Discard || discardConfirmed(request))
            return answer;
        // "Zurück" brings the question back as the user left it.
        request.suggested = answer.go;
    }
}

RecoveryQuestion::Answer RecoveryQuestion::askOnce(const Request& request)
{
    // Looked up in each round, so a handler is called again after a refused discard and sees the
    // changed suggestion.
    if (handler())
        return handler()(request);
    AppIcon::install();
    RecoveryDialog dialog(request);
    dialog.exec();
    return dialog.answer();
}

bool RecoveryQuestion::discardConfirmed(const Request& request)
{
    const int answer = MessageBox::warning(
        request.parent, tr("Tag verwerfen?"),
        tr("Der Tag wird nicht in die Protokolldatei eingetragen.\nSoll er wirklich verworfen werden?"),
        {tr("&Verwerfen"), tr("&Zurück")}, 1, 1);
    // Only the first button, index 0, discards; any other result keeps the day.
    return answer == 0;
}
