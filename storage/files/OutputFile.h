#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class OutputTarget;

// One output (a timesheet, an export, a copy of the table) written whole beside its target and put
// in its place only after a last look at what stands there. The folder is held open from the first
// write on, the name is looked at there without following a link, and the rename replaces that
// entry alone: a link swapped in while the pages rendered is refused, one swapped in after the last
// look is itself replaced, never the file it points to.
class OutputFile {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)

public:
    OutputFile(const OutputTarget& guard, const QString& path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes content to a new file beside the target, every write and the sync checked.
    bool prepare(const QByteArray& content);
    // Looks at the target once more and puts the prepared file in its place.
    bool place();
    // Undoes place(), because another output of the same run failed: the old file returns, or a
    // new name goes again.
    void withdraw();
    // Why prepare() or place() failed: the guard's refusal, or the system's reason in words.
    QString reason() const { return failure; }

    // prepare() and place() in one; an empty text, or the reason.
    static QString write(const OutputTarget& guard, const QString& path, const QByteArray& content);
    // Every output or none: all are prepared before the first is placed, and a placement that
    // fails withdraws those placed before it.
    static QString writeAll(const OutputTarget& guard, const QList<std::pair<QString, QByteArray>>& outputs);

    // For tests: runs after the last look at the target, right before the rename.
    static void setBeforePlace(std::function<void()> hook);

private:
    bool fail(const QString& reason);
    bool failWithErrno();
    QString entryPath() const;
    void removeTemporaries();

    const OutputTarget& guard;
    QString shown;
    QByteArray name;
    QByteArray temporary;
    QByteArray previous;
    int folder = -1;
    bool placed = false;
    QString failure;
};
