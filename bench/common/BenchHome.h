#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryDir>

// A home of its own for one benchmark run: HOME points at a fresh temporary directory, the XDG
// directories follow it, and it is the working directory, so no file of the user's is read or written.
class BenchHome {
public:
    BenchHome();

    bool isValid() const;
    QString filePath(const QString& name) const;
    // The nine-line configuration of a stopped day: 7.5 hours a day, job "Bench", the log
    // "times.csv" with ";".
    bool writeConfiguration(QByteArrayView autoStopHours, QByteArrayView flags) const;
    // A file of the home written whole; false when a write or the flush fails.
    bool writeFile(const QString& name, QByteArrayView bytes) const;

private:
    QTemporaryDir dir;
};
