#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the real program with HOME and the working directory at home and no display to reach, as a
// script or a cron job would (variables, "NAME=value", may add one): what it prints and how it ends.
struct HeadlessRun {
    bool finished = false;
    bool crashed = false;
    int status = -1;
    QByteArray out;
    QByteArray err;

    static HeadlessRun of(const QString& binary, const QString& home, const QStringList& arguments,
                          const QStringList& variables = {})
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
            environment.remove(QString::fromLatin1(name));
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home);
        program.start(binary, arguments);
        HeadlessRun run;
        run.finished = program.waitForFinished(20000);
        run.crashed = program.exitStatus() != QProcess::NormalExit;
        run.status = program.exitCode();
        run.out = program.readAllStandardOutput();
        run.err = program.readAllStandardError();
        return run;
    }
};
