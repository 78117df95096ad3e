/*
 * Reads and writes the configuration file, leaving its format to Configuration and the access to
 * RegularFile and AtomicFile, whose outcomes it narrows to three for reading and to success or
 * failure for writing.
 */
#include "ConfigFile.h"

#include "AtomicFile.h"
#include "Configuration.h"
#include "RegularFile.h"

#include <QDir>

namespace {
// Nine short lines; anything far larger is not this program's file and is left alone.
constexpr qint64 maxSize = 1024 * 1024;
} // namespace

ConfigFile::ConfigFile(const QString& path)
    : filePath(path)
{
}

QString ConfigFile::defaultPath()
{
    return QDir::homePath() + QStringLiteral("/.stempuhr.conf");
}

ConfigFile::ReadResult ConfigFile::read(Configuration* config) const
{
    QByteArray content;
    switch (RegularFile::read(filePath, maxSize, content)) {
    // Only this case assigns config; on Missing or Unreadable the caller keeps the values it
    // passed in.
    case RegularFile::Status::Read:
        *config = Configuration::fromFileContent(content);
        return ReadResult::Read;
    case RegularFile::Status::Missing:
        return ReadResult::Missing;
    default:
        return ReadResult::Unreadable;
    }
}

bool ConfigFile::write(const Configuration& config, bool running) const
{
    return AtomicFile::write(filePath, config.toFileContent(running)) == AtomicFile::Result::Written;
}
