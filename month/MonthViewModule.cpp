/*
 * Answers the plugin call with a new MonthWindow under the given parent.
 */
#include "MonthViewModule.h"

#include "MonthWindow.h"

MonthView* MonthViewModule::create(const Clock& clock, QWidget* parent) const
{
    return new MonthWindow(clock, parent);
}
