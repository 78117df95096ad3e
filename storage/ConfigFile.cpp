/*
 * Reads and writes the configuration as a whole file, telling a missing file from an unreadable
 * one.
 */
#include "ConfigFile.h"

#include "AtomicFile.h"
#include "Configuration.h"

#include <QFile>

ConfigFile::ConfigFile(const QString& path)
    : filePath(path)
{
}

ConfigFile::ReadResult ConfigFile::read(Configuration* config) const
{
    QFile file(filePath);
    if (!file.exists())
        return ReadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    const QByteArray content = file.readAll();
    // readAll() can return part of a file when it fails, so the error is checked before config is
    // overwritten.
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    *config = Configuration::fromFileContent(content);
    return ReadResult::Read;
}

bool ConfigFile::write(const Configuration& config, bool running) const
{
    return AtomicFile::write(filePath, config.toFileContent(running)) == AtomicFile::Result::Written;
}
