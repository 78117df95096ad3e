#pragma once

#include "SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

// A settings file of the given content in a directory of its own, loaded into a store.
struct SettingsFile {
    explicit SettingsFile(const QByteArray& content)
        : store(dir.filePath(QStringLiteral("stempuhr.ini")))
    {
        QFile file(store.path());
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        file.close();
        status = store.load();
    }

    QTemporaryDir dir;
    SettingsStore store;
    SettingsStore::Status status;
};
