#pragma once

#include <QByteArray>

// April 2026, seen on Wednesday 15 April: a day worked, leave, Good Friday and Easter Monday, a
// weekend, half a day of leave beside an afternoon, leave on a day of sickness, a Gleittag, half a
// Gleittag beside a morning, a Saturday worked, a business trip, a day without a record, and leave
// and a Gleittag booked for later.
inline const QByteArray aprilLog = "01.04.2026 (Mi);08:00:00;17:00:00;+1:00;Projekt\n"
                                   "02.04.2026 (Do);;;+0:00;Urlaub\n"
                                   "07.04.2026 (Di);;;-3:45;Urlaub (halber Tag)\n"
                                   "07.04.2026 (Di);13:00:00;17:00:00;+4:00;Nachmittag\n"
                                   "08.04.2026 (Mi);;;+0:00;Urlaub\n"
                                   "08.04.2026 (Mi);;;+0:00;Krank\n"
                                   "09.04.2026 (Do);;;-7:30;Gleittag\n"
                                   "10.04.2026 (Fr);;;-7:30;Gleittag (halber Tag)\n"
                                   "10.04.2026 (Fr);08:00:00;12:00:00;+4:00;Vormittag\n"
                                   "11.04.2026 (Sa);10:00:00;12:00:00;+2:00;Umzug\n"
                                   "13.04.2026 (Mo);;;+0:00;Dienstreise\n"
                                   "20.04.2026 (Mo);;;+0:00;Urlaub\n"
                                   "21.04.2026 (Di);;;-7:30;Gleittag\n";
