#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Held while the application object connects to the display. Where that fails (a display that is
// named but not there, a platform plugin that cannot load), Qt would abort with its own English
// lines; instead the program ends with one German line and status 1. Qt's notes of a start that
// succeeds are passed on once it has.
class DisplayStart {
    Q_DECLARE_TR_FUNCTIONS(DisplayStart)

public:
    DisplayStart();
    ~DisplayStart();
    DisplayStart(const DisplayStart&) = delete;
    DisplayStart& operator=(const DisplayStart&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};
