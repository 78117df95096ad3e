#pragma once

#include "YearSheet.h"

#include <QColor>

// The colour of each kind of day, the same on the screen and on paper; booked days are paler.
class YearColours {
public:
    static QColor of(YearSheet::Kind kind, bool planned = false);
    // A day with a finding of the law check, whatever its kind: the cell's text still tells that.
    static QColor finding() { return QColor(150, 20, 60); }
};
