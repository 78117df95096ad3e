#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

// Qt's own texts (file dialogs, context menus, key names) in German when the session is German,
// so that they match the program's German windows. The program's own texts carry no translation.
class QtTranslations {
public:
    // Qt's German catalogue for a German locale; null for any other language or when it is not installed.
    static std::unique_ptr<QTranslator> load(const QLocale& locale);
    // Loads for the system locale and installs into the application; true when one was installed.
    static bool install();
};
