#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Tells when the log changes, also when a sync engine renames a new file over it. It watches the
// file itself, not its folder, so that a busy synced folder does not wake the program; only while
// the log is missing (not written yet, or between an engine's remove and rename) does it watch the
// folder, until the file is there again.
class LogWatcher : public QObject {
    Q_OBJECT

public:
    explicit LogWatcher(QObject* parent = nullptr);

    void watch(const QString& logFileName);

signals:
    void changed();

private:
    void fileChanged();
    void folderChanged();
    // Watches the file where it exists, otherwise its folder; true when the file is watched.
    bool follow();

    QFileSystemWatcher* watcher;
    QString fileName;
    QString folder;
};
