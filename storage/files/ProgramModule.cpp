#include "ProgramModule.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {
// The executable's own directory, also before any application object exists, and also once an
// update replaced the file it was started from (the link then names it with " (deleted)" after).
QString programDirectory()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

// The loader's last reason, without the file name it begins with where that is the module's own.
QString loaderReason(const QString& path)
{
    const char* reason = dlerror();
    QString text = reason ? QString::fromLocal8Bit(reason) : QString();
    const QString prefix = path + QStringLiteral(": ");
    if (text.startsWith(prefix))
        text.remove(0, prefix.size());
    return text;
}
} // namespace

QString ProgramModule::path(const QString& fileName, QString* error)
{
    const QString directory = programDirectory();
    // Never a module from the working directory, which an empty directory would mean.
    if (directory.isEmpty()) {
        *error = tr("%1 nicht gefunden").arg(fileName);
        return QString();
    }
    const QDir programDir(directory);
    const QStringList candidates = {
        programDir.filePath(fileName),
        programDir.filePath(QLatin1String(STEMPUHR_MODULE_DIR) + QLatin1Char('/') + fileName)};
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    *error = tr("%1 nicht gefunden").arg(QDir::cleanPath(candidates.last()));
    return QString();
}

void* ProgramModule::function(const QString& fileName, const char* name, QString* error)
{
    const QString found = path(fileName, error);
    if (found.isEmpty())
        return nullptr;
    // Never closed: the module's code runs until the program ends. Lazily, so that the libraries it
    // brings bind as they would linked to the executable: at once only those linked with -z now, as
    // the module is. Binding all of them now (X11, fontconfig, ...) cost the window's start 10 % of
    // the loader's work.
    void* module = dlopen(QFile::encodeName(found).constData(), RTLD_LAZY | RTLD_LOCAL);
    void* function = module ? dlsym(module, name) : nullptr;
    if (!function)
        *error = tr("%1 nicht ladbar: %2").arg(found, loaderReason(found));
    return function;
}
