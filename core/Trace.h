#pragma once

#include <QLoggingCategory>

// The program's traces ("-->" with each record written, "Save Settings..."): debug output of a
// category of its own, "stempuhr.trace", so that QT_LOGGING_RULES="stempuhr.trace=false" keeps
// them out of the desktop's journal.
Q_DECLARE_LOGGING_CATEGORY(stempuhrTrace)
