#include "MonthViewLoader.h"

#include "MonthView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {
MonthViewPlugin* linkedPlugin()
{
    for (QObject* instance : QPluginLoader::staticInstances()) {
        if (auto* plugin = qobject_cast<MonthViewPlugin*>(instance))
            return plugin;
    }
    return nullptr;
}

MonthViewPlugin* modulePlugin(QString* error)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString fileName = QStringLiteral(STEMPUHR_MONTH_MODULE);
    const QStringList candidates = {
        programDir.filePath(fileName),
        programDir.filePath(QLatin1String(STEMPUHR_MODULE_DIR) + QLatin1Char('/') + fileName)};
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // The loader stays loaded for the program's life: the view's code lives in it.
        auto* loader = new QPluginLoader(path, QCoreApplication::instance());
        if (auto* plugin = qobject_cast<MonthViewPlugin*>(loader->instance()))
            return plugin;
        *error = loader->errorString();
        return nullptr;
    }
    *error = MonthViewLoader::tr("%1 nicht gefunden").arg(QDir::cleanPath(candidates.last()));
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
