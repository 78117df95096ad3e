#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

// The log before and after the changes the kill test interrupts.
namespace JournalKillFixture {
inline QDateTime moment()
{
    return QDateTime(QDate(2026, 3, 12), QTime(17, 0), QTimeZone(3600));
}
inline QByteArray log()
{
    return "09.03.2026 (Mo);08:00:00;16:00:00;+0:30;a\n"
           "10.03.2026 (Di);08:00:00;17:00:00;+1:30;a\n"
           "11.03.2026 (Mi);09:00:00;17:00:00;+0:30;a\n";
}
inline QByteArray appended()
{
    return "12.03.2026 (Do);08:00:00;16:00:00;+0:30;a";
}
// One record changed, one removed, one added.
inline QByteArray saved()
{
    return "09.03.2026 (Mo);08:00:00;16:30:00;+1:00;a\n"
           "11.03.2026 (Mi);09:00:00;17:00:00;+0:30;a\n"
           "13.03.2026 (Fr);08:00:00;12:00:00;-3:30;a\n";
}
} // namespace JournalKillFixture
