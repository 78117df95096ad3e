/*
 * Builds the concrete month and year windows behind the plugin interface, so that callers handle
 * only the abstract views.
 */
#include "MonthViewModule.h"

#include "MonthWindow.h"
#include "YearWindow.h"

MonthView* MonthViewModule::create(const Clock& clock, QWidget* parent) const
{
    return new MonthWindow(clock, parent);
}

YearView* MonthViewModule::createYear(const Clock& clock, QWidget* parent) const
{
    return new YearWindow(clock, parent);
}
