#pragma once

#include <QString>

struct Configuration;

// The configuration file: nine Latin-1 lines, always replaced whole so that no half-written file is left.
class ConfigFile {
public:
    enum class ReadResult { Read, Missing, Unreadable };

    explicit ConfigFile(const QString& path);
    // ~/.stempuhr.conf.
    static QString defaultPath();

    QString path() const { return filePath; }
    ReadResult read(Configuration* config) const;
    bool write(const Configuration& config, bool running) const;

private:
    QString filePath;
};
