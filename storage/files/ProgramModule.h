#pragma once

#include <QCoreApplication>
#include <QString>

// The program's modules, which it loads only when a run needs what they carry: beside the executable
// in the build tree, in the program's module directory below the multiarch one when installed.
class ProgramModule {
    Q_DECLARE_TR_FUNCTIONS(ProgramModule)

public:
    // Where the module of that file name is; empty, with "<file> nicht gefunden" in *error, where
    // neither place holds it.
    static QString path(const QString& fileName, QString* error);
    // The module loaded for the program's life and its function of that name; nullptr, with the file
    // and the loader's reason in *error, when it is not there, cannot be loaded or lacks the function.
    static void* function(const QString& fileName, const char* name, QString* error);
};
