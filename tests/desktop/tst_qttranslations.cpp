/*
 * Checks that Qt's own German texts are loaded for German locales and for no others tested here.
 * The load() tests ask a translator directly without installing it. The last test installs one and
 * looks at what the application then shows.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>
#include <QTranslator>

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void germanLoadsQtsOwnTexts_data();
    void germanLoadsQtsOwnTexts();
    void otherLanguagesLoadNothing_data();
    void otherLanguagesLoadNothing();
    // Kept last, since test functions run in the order of declaration and this one changes the
    // default locale and the translations of the whole process.
    void installedForGermanSession();
};

void TestQtTranslations::germanLoadsQtsOwnTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    // The three countries have to get the same texts, so the language decides and not the country.
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria);
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
}

void TestQtTranslations::germanLoadsQtsOwnTexts()
{
    QFETCH(QLocale, locale);
    const std::unique_ptr<QTranslator> translator = QtTranslations::load(locale);
    QVERIFY2(translator, "qtbase_de.qm not found (qt6-translations-l10n, installed by scripts/bootstrap.sh)");
    QCOMPARE(translator->translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
    QCOMPARE(translator->translate("QShortcut", "Ctrl"), QStringLiteral("Strg"));
    // The program's own texts are written in German already and must stay exactly as they are.
    for (const char* context : {"Stempuhr", "Settings", "StatTable", "MiniButton", "main"}) {
        for (const char* text : {"OK", "Abbrechen", "Ctrl+Q", "Ctrl+S", "Problem"})
            QVERIFY2(translator->translate(context, text).isEmpty(), context);
    }
}

void TestQtTranslations::otherLanguagesLoadNothing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
    // The C locale stands for a session without a language setting.
    QTest::newRow("C") << QLocale::c();
}

void TestQtTranslations::otherLanguagesLoadNothing()
{
    QFETCH(QLocale, locale);
    QVERIFY(!QtTranslations::load(locale));
}

void TestQtTranslations::installedForGermanSession()
{
    // Menus show an action's shortcut in the native form, which Qt's catalogue translates.
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Q")).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+Q"));
    // install() takes no locale, so the default one is set to steer it. English comes first
    // because a German translator, once installed, would stay.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(!QtTranslations::install());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(QtTranslations::install());
    QCOMPARE(QKeySequence(QStringLiteral("Ctrl+Q")).toString(QKeySequence::NativeText), QStringLiteral("Strg+Q"));
    // The lookup goes through the application this time, which shows that the translator is
    // installed and still alive after install() has returned.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
