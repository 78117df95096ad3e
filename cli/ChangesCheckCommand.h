#pragma once

#include <QCoreApplication>

class QTextStream;

// "stempuhr --aenderungen-pruefen [MM.JJJJ]": every computer's journal checked (its chain) and the
// log against them; with a month, its check value as the timesheet prints it. Each finding is one
// line; exit status 0 when everything agrees, 1 when something does not.
class ChangesCheckCommand {
    Q_DECLARE_TR_FUNCTIONS(ChangesCheckCommand)

public:
    static int run(const QString& month, QTextStream& out, QTextStream& err);
};
