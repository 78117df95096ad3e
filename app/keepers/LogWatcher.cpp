/*
 * Keeps a watch on either the log or its folder and reports through changed(). follow() chooses
 * between the two and is run again after each event, because a file replaced by rename takes its
 * watch with it.
 */
#include "LogWatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

LogWatcher::LogWatcher(QObject* parent)
    : QObject(parent)
    , watcher(new QFileSystemWatcher(this))
{
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &LogWatcher::fileChanged);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &LogWatcher::folderChanged);
}

void LogWatcher::watch(const QString& logFileName)
{
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    if (!watcher->directories().isEmpty())
        watcher->removePaths(watcher->directories());
    fileName = QFileInfo(logFileName).absoluteFilePath();
    folder = QFileInfo(logFileName).absolutePath();
    if (!logFileName.isEmpty())
        follow();
}

bool LogWatcher::follow()
{
    if (QFileInfo(fileName).isFile() && (watcher->files().contains(fileName) || watcher->addPath(fileName))) {
        // The folder is let go only once the file's watch holds, so there is no moment without
        // either.
        if (watcher->directories().contains(folder))
            watcher->removePath(folder);
        return true;
    }
    if (!watcher->directories().contains(folder))
        watcher->addPath(folder);
    return false;
}

void LogWatcher::fileChanged()
{
    // After a rename over the log the watch may still sit on the old file until it is gone.
    watcher->removePath(fileName);
    follow();
    emit changed();
}

void LogWatcher::folderChanged()
{
    // Other files in the folder wake this too; only the log's return counts as a change.
    if (follow())
        emit changed();
}
