#pragma once

#include <QByteArray>
#include <QString>

// The nine values of the configuration file, held as texts and converted where they are used.
struct Configuration {
    QString hoursPerDay;
    QString clockState;
    QString comeTime;
    QString autoStopHours;
    QString jobDescription;
    QString logFileName;
    QString separator;
    QString optionFlags;
    QString miniCorner;

    static Configuration defaults();
    // Missing lines (a shortened or empty file) take their defaults.
    static Configuration fromFileContent(const QByteArray& content);
    QByteArray toFileContent(bool running) const;

    bool autoStart() const;
    int exitMode() const;
    int corner() const;
    bool isRunning() const;
};
