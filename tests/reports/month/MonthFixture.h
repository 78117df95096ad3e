#pragma once

#include <QByteArray>

// October 2005 (3 October, the Monday, is a holiday everywhere) with a day left and came back to, a
// night shift recorded on the morning it ended, an absence, a Saturday, a day before the month, and
// a line whose date is no date.
inline const QByteArray octoberLog = "30.09.2005 (Fr);08:00:00;18:00:00;+2:30;September\n"
                                     "04.10.2005 (Di);08:00:00;12:00:00;-3:30;Vormittag\n"
                                     "04.10.2005 (Di);13:00:00;17:00:00;+4:00;Nachmittag\n"
                                     "06.10.2005 (Do);22:00:00;06:30:00;+1:00;Nachtschicht\n"
                                     "07.10.2005 (Fr);;;-0:00;Urlaub\n"
                                     "08.10.2005 (Sa);10:00:00;12:00:00;+2:00;Umzug\n"
                                     "kein Datum;08:00:00;16:00:00;+0:15;\n";
