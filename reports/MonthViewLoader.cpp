/*
 * Finds the plugin that makes the month and year views and has it build the one asked for. Plugins
 * linked into the program come first; only without one is the module loaded from disk. When both
 * fail, the create methods return nullptr.
 */
#include "MonthViewLoader.h"

#include "MonthView.h"
#include "ProgramModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace {
MonthViewPlugin* linkedPlugin()
{
    for (QObject* instance : QPluginLoader::staticInstances()) {
        // The cast goes by the interface's identifier string, so a plugin with another identifier
        // is passed over.
        if (auto* plugin = qobject_cast<MonthViewPlugin*>(instance))
            return plugin;
    }
    return nullptr;
}

MonthViewPlugin* modulePlugin(QString* error)
{
    const QString path = ProgramModule::path(QStringLiteral(STEMPUHR_MONTH_MODULE), error);
    if (path.isEmpty())
        return nullptr;
    // The loader stays loaded for the program's life: the view's code lives in it.
    auto* loader = new QPluginLoader(path, QCoreApplication::instance());
    // instance() loads the library if needed; a failed load gives a null object, which the cast
    // passes on as null.
    if (auto* plugin = qobject_cast<MonthViewPlugin*>(loader->instance()))
        return plugin;
    *error = loader->errorString();
    return nullptr;
}
} // namespace

MonthViewPlugin* MonthViewLoader::plugin(QString* error)
{
    MonthViewPlugin* plugin = linkedPlugin();
    return plugin ? plugin : modulePlugin(error);
}

MonthView* MonthViewLoader::create(const Clock& clock, QWidget* parent, QString* error)
{
    MonthViewPlugin* found = plugin(error);
    return found ? found->create(clock, parent) : nullptr;
}

YearView* MonthViewLoader::createYear(const Clock& clock, QWidget* parent, QString* error)
{
    MonthViewPlugin* found = plugin(error);
    return found ? found->createYear(clock, parent) : nullptr;
}
