/*
 * Defines the logging category once for the files that trace to it.
 */
#include "Trace.h"

Q_LOGGING_CATEGORY(stempuhrTrace, "stempuhr.trace")
