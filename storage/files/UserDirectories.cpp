/*
 * Looks up each directory in its environment variable and falls back to a path under the home
 * directory.
 */
#include "UserDirectories.h"

#include <QDir>

namespace {
QString fromEnvironment(const char* variable, const QString& belowHome)
{
    const QString base = qEnvironmentVariable(variable);
    // Unset, empty and relative values all fall back; belowHome brings its own leading slash.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QDir::homePath() + belowHome;
    return base;
}
} // namespace

QString UserDirectories::config()
{
    return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString UserDirectories::state()
{
    return fromEnvironment("XDG_STATE_HOME", QStringLiteral("/.local/state"));
}
