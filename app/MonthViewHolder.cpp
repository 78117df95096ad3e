/*
 * Loads the month view when it is first shown and opens it again on the configured log with each
 * show() and, while it is visible, each refresh().
 */
#include "MonthViewHolder.h"

#include "Configuration.h"
#include "MessageBox.h"
#include "MonthView.h"
#include "MonthViewLoader.h"

MonthViewHolder::MonthViewHolder(const Clock& clock, const Configuration& config, QWidget* window)
    : QObject(window)
    , clock(clock)
    , config(config)
    , window(window)
{
}

bool MonthViewHolder::show()
{
    if (!view) {
        QString error;
        view = MonthViewLoader::create(clock, window, &error);
        if (!view) {
            MessageBox::warning(window, tr("Monatsübersicht nicht verfügbar"),
                                tr("Die Monatsübersicht kann nicht geladen werden: %1").arg(error));
            // The user has been told already; false would make the caller report a missing log.
            // view stays null, so the next call tries to load again.
            return true;
        }
    }
    if (!view->open(config.logFileName, config.separator, config.hoursPerDay))
        return false;
    view->show();
    view->raise();
    return true;
}

void MonthViewHolder::refresh()
{
    if (view && view->isVisible())
        view->open(config.logFileName, config.separator, config.hoursPerDay);
}
