#pragma once

#include <QString>
#include <QStringView>

// Overtime texts are signed hours and minutes such as "+1:05" or "-0:30". Values are whole minutes
// in 64 bits, so that no sum of a log can wrap.

// The sum of two overtime texts, written as hours, ":" and two digits of minutes, with a leading
// "-" when negative: "0:35", "-0:40", "12:12".
QString addTimeStrings(QString first, QString second);

// The minutes a text stands for. Spaces are ignored, the sign is the first character, and a part
// that is no number, or lies outside the 32-bit range, counts as zero.
qint64 timeTextMinutes(QStringView text);

// Writes minutes in the form that addTimeStrings returns.
QString minutesToTimeText(qint64 minutes);
