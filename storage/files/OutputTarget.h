#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Where an export or a timesheet may go: a regular file or a name not taken yet, and never one of
// the program's own files under any name (a hard link or a symbolic link to it counts as the file).
// Every output checks its names here before it writes anything, so that a refusal changes nothing.
class OutputTarget {
    Q_DECLARE_TR_FUNCTIONS(OutputTarget)

public:
    // Guards the log named and the program's files beside it: the configuration, the settings, the
    // running day's state, the lock beside the log, the merge memory, the kept conflict copies and any
    // name of a conflict copy beside the log (a file written there would be merged as one).
    static OutputTarget guarding(const QString& logFileName);
    // Guards another log too: a second table guards the configured one as well as its own.
    OutputTarget& alsoGuarding(const QString& logFileName);

    // Empty when every one of paths may be written; otherwise one sentence that names the file and
    // why it is refused. Naming one file twice is refused too: the second output would replace the first.
    QString refusal(const QStringList& paths) const;
    QString refusal(const QString& path) const { return refusal(QStringList{path}); }
    // The refusal of the one file at path, named as shown in the sentence.
    QString refusalOf(const QString& path, const QString& shown) const;

    // "-" names standard output, as for other command-line tools; it is refused where it is one of
    // the guarded files (">> times.csv").
    static bool isStandardOutput(const QString& path) { return path == QLatin1String("-"); }
    // Every byte written and flushed, or false with the reason.
    static bool writeStandardOutput(const QByteArray& content, QString* errorText);

private:
    struct Guarded {
        QString path;
        QString refusal;
    };

    struct Log {
        QString directory;
        QString name;
    };

    OutputTarget() = default;
    void addLog(const QString& logFileName);

    QList<Guarded> guarded;
    // Folders all of whose names are the program's.
    QList<Guarded> guardedFolders;
    QList<Log> logs;
};
