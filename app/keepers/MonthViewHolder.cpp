/*
 * Creates each view on its first request, keeps the pointer and opens it on the configured log at
 * every later one. A view that could not be loaded stays null, so the next request tries again.
 */
#include "MonthViewHolder.h"

#include "Configuration.h"
#include "MessageBox.h"
#include "MonthView.h"
#include "MonthViewLoader.h"
#include "YearView.h"

MonthViewHolder::MonthViewHolder(const Clock& clock, const Configuration& config, QWidget* window)
    : QObject(window)
    , clock(clock)
    , config(config)
    , window(window)
{
}

template <typename View> bool MonthViewHolder::present(View* shown)
{
    // Opened before it is shown, so a log that cannot be read brings up no new window.
    if (!shown->open(config.logFileName, config.separator, config.hoursPerDay))
        return false;
    shown->show();
    shown->raise();
    return true;
}

bool MonthViewHolder::loaded(QDialog* created, const QString& title, const QString& error)
{
    if (created)
        return true;
    MessageBox::warning(window, tr("%1 nicht verfügbar").arg(title),
                        tr("Die %1 kann nicht geladen werden: %2").arg(title, error));
    return false;
}

bool MonthViewHolder::show()
{
    if (!view) {
        QString error;
        view = MonthViewLoader::create(clock, window, &error);
        // True although nothing shows: the user has been told here, and false is kept for an
        // unreadable log.
        if (!loaded(view, tr("Monatsübersicht"), error))
            return true;
    }
    return present(view);
}

bool MonthViewHolder::showYear()
{
    if (!yearView) {
        QString error;
        yearView = MonthViewLoader::createYear(clock, window, &error);
        if (!loaded(yearView, tr("Jahresübersicht"), error))
            return true;
        // Connected only on creation; doing it at each call would run showMonth() several times
        // per choice.
        connect(yearView, &YearView::monthChosen, this, &MonthViewHolder::showMonth);
    }
    return present(yearView);
}

void MonthViewHolder::showMonth(const QDate& month)
{
    // show() is also true when the view failed to load, hence the second check.
    if (show() && view)
        view->showMonth(month);
}

void MonthViewHolder::refresh()
{
    if (view && view->isVisible())
        view->open(config.logFileName, config.separator, config.hoursPerDay);
    if (yearView && yearView->isVisible())
        yearView->open(config.logFileName, config.separator, config.hoursPerDay);
}
