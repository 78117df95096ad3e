#pragma once

#include <QCoreApplication>
#include <QString>

class QTextStream;

// "stempuhr --feiertage JAHR [LAND]": the year's public holidays, one "dd.MM.yyyy Name" a line in
// date order, of the given Land or else the configured one.
class HolidaysCommand {
    Q_DECLARE_TR_FUNCTIONS(HolidaysCommand)

public:
    static int run(const QString& yearText, const QString& landText, QTextStream& out, QTextStream& err);
};
