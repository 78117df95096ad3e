/*
 * Maps a kind of day to a fixed colour and, for planned leave and flex days, to a paler one.
 */
#include "YearColours.h"

QColor YearColours::of(YearSheet::Kind kind, bool planned)
{
    // Set only by the four kinds that can be paler, which break out of the switch. The others
    // return at once, so planned has no effect on them.
    QColor colour;
    switch (kind) {
    case YearSheet::Kind::Open:
        return QColor(Qt::white);
    case YearSheet::Kind::Missing:
        return QColor(250, 215, 215);
    case YearSheet::Kind::Worked:
        return QColor(200, 235, 200);
    case YearSheet::Kind::Leave:
        colour = QColor(110, 160, 230);
        break;
    case YearSheet::Kind::HalfLeave:
        colour = QColor(170, 200, 240);
        break;
    case YearSheet::Kind::Sick:
        return QColor(245, 175, 110);
    case YearSheet::Kind::FlexDay:
        colour = QColor(235, 215, 90);
        break;
    case YearSheet::Kind::HalfFlexDay:
        colour = QColor(245, 235, 165);
        break;
    case YearSheet::Kind::Absent:
        return QColor(205, 185, 235);
    case YearSheet::Kind::Holiday:
        return QColor(235, 150, 150);
    case YearSheet::Kind::DayOff:
        return QColor(215, 215, 215);
    }
    // Whole-number halves round down: leave at (110, 160, 230) becomes (182, 207, 242).
    if (!planned)
        return colour;
    // Half way to white: booked, not yet taken.
    return QColor((colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2);
}
