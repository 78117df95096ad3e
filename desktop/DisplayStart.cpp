/*
 * Holds back Qt's messages while a DisplayStart object lives, then restores the previous handler
 * and replays them to it in order; a fatal message ends the program instead. The state is shared
 * by the whole file, so only one object may exist at a time.
 */
#include "DisplayStart.h"

#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler passOn = nullptr;

struct Note {
    QtMsgType type;
    QString message;
};
QList<Note> held;
} // namespace

DisplayStart::DisplayStart()
{
    passOn = qInstallMessageHandler(handle);
}

DisplayStart::~DisplayStart()
{
    qInstallMessageHandler(passOn);
    for (const Note& note : held)
        passOn(note.type, QMessageLogContext(), note.message);
    held.clear();
}

void DisplayStart::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        held.append({type, message});
        return;
    }
    // Qt's first note names the cause, such as "could not connect to display :9".
    const QString cause = held.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : held.constFirst().message;
    const QString line = tr("stempuhr: Das Fenster kann nicht starten, Qt erreicht keine Anzeige (%1).").arg(cause);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Ends without running destructors, so the held notes are not printed after the line above.
    std::_Exit(1);
}
