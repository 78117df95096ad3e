#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

// Where the month and the year views write their pages and exports: only where the log and the
// program's own files are not (OutputTarget), whole or not at all, and a refusal or a failure is
// told in a message box.
class ExportFile {
    Q_DECLARE_TR_FUNCTIONS(ExportFile)

public:
    // True, told in a box, when fileName may not be written.
    static bool refused(QWidget* parent, const QString& logFileName, const QString& fileName);
    static bool write(QWidget* parent, const QString& logFileName, const QString& fileName, const QByteArray& content);
};
