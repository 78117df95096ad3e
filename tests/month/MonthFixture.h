#pragma once

#include <QByteArray>

// October 2004 with a day left and came back to, a night shift recorded on the morning it ended, an
// absence, a Saturday, a day before the month, and a line that is no record of a day.
inline const QByteArray octoberLog = "30.09.2004 (Do);08:00:00;18:00:00;+2:30;September\n"
                                     "01.10.2004 (Fr);08:00:00;12:00:00;-3:30;Vormittag\n"
                                     "01.10.2004 (Fr);13:00:00;17:00:00;+0:30;Nachmittag\n"
                                     "06.10.2004 (Mi);22:00:00;06:30:00;+1:00;Nachtschicht\n"
                                     "07.10.2004 (Do);;;-0:00;Urlaub\n"
                                     "09.10.2004 (Sa);10:00:00;12:00:00;+2:00;Umzug\n"
                                     "kein Datum;08:00:00;16:00:00;+0:30;\n";
