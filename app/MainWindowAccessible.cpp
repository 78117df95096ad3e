/*
 * Installs an accessibility factory that gives a top-level Stempuhr widget the Window role and
 * returns null for other objects, so that Qt goes on looking for their interface.
 */
#include "MainWindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

void MainWindowAccessible::install()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(&MainWindowAccessible::create);
}

QAccessibleInterface* MainWindowAccessible::create(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("Stempuhr") || !widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}
