#pragma once

#include "YearSheet.h"

#include <QColor>

// The colour of each kind of day, the same on the screen and on paper; booked days are paler.
class YearColours {
public:
    static QColor of(YearSheet::Kind kind, bool planned = false);
};
