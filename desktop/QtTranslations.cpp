#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

std::unique_ptr<QTranslator> QtTranslations::load(const QLocale& locale)
{
    // In any other language the dialogs would mix it with the program's German.
    if (locale.language() != QLocale::German)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

bool QtTranslations::install()
{
    std::unique_ptr<QTranslator> translator = load(QLocale());
    if (!translator)
        return false;
    // The application owns it from here and keeps it for the program's life.
    translator->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(translator.release());
}
