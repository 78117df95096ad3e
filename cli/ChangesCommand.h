#pragma once

#include <QCoreApplication>

class QTextStream;

// "stempuhr --aenderungen [MM.JJJJ]": the changes of the log, of that month or all, one a line in
// the timesheet's wording, every computer's in the order of their moments.
class ChangesCommand {
    Q_DECLARE_TR_FUNCTIONS(ChangesCommand)

public:
    static int run(const QString& month, QTextStream& out, QTextStream& err);
};
