#include "MiniButton.h"
#include "Settings.h"
#include "StatTable.h"
#include "StempuhrFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>

namespace {

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The controls of a window that a user reaches with Tab (on any of its pages), and its progress bar;
// Qt's own helpers, such as the menu bar's overflow button, name themselves when they show.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QProgressBar*>(widget))
            found << widget;
    }
    return found;
}

} // namespace

// What a screen reader is told about each window and its controls.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f.tearDown(); }

    void namesOfControls_data();
    void namesOfControls();
    void everyControlHasItsOwnName_data();
    void everyControlHasItsOwnName();
    void mainWindowIsAWindow();
    void settingsPagesAreNamed();

private:
    QWidget* window(const QString& name) const;

    StempuhrFixture f;
};

void TestAccessibility::init()
{
    f.setUp();
    f.startWith(StempuhrFixture::defaultConfig);
    // Shown as the user opens them, so that whatever they build on first use exists.
    f.window->openSettings();
    f.window->findChild<StatTable*>(QStringLiteral("table"))->show();
    f.window->findChild<MiniButton*>(QStringLiteral("mini"))->show();
}

QWidget* TestAccessibility::window(const QString& name) const
{
    if (name == QLatin1String("Stempuhr"))
        return f.window.get();
    return f.window->findChild<QWidget*>(name);
}

void TestAccessibility::namesOfControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("hours") << "Stempuhr"
                           << "LineEdit2"
                           << "Std./Tag:";
    QTest::newRow("clock") << "Stempuhr"
                           << "LineEdit1"
                           << "Uhrzeit";
    QTest::newRow("progress") << "Stempuhr"
                              << "ProgressBar1"
                              << "Anteil der Tagessollzeit";
    QTest::newRow("come/go") << "Stempuhr"
                             << "PushButton1"
                             << "Kommt";
    QTest::newRow("delete rows") << "table"
                                 << "PushButton9"
                                 << "Selektierte Zeilen löschen";
    QTest::newRow("insert row") << "table"
                                << "PushButton10"
                                << "Leere Zeile einfügen";
    QTest::newRow("open file") << "table"
                               << "PushButtonOpenFile"
                               << "Andere Protokolldatei öffnen";
    QTest::newRow("save as") << "table"
                             << "PushButtonSaveFile"
                             << "Tabelle speichern in einer Datei";
    QTest::newRow("recalc") << "table"
                            << "ButtonRecalc"
                            << "Neu berechnen";
    QTest::newRow("total") << "table"
                           << "LineEditOverTimes"
                           << "Überstunden gesamt:";
    QTest::newRow("log table") << "table"
                               << "TableMain"
                               << "Protokoll";
    QTest::newRow("page list") << "mySettings"
                               << "ListBox1"
                               << "Seiten";
    QTest::newRow("separator") << "mySettings"
                               << "LineEdit16"
                               << "Trennzeichen";
    QTest::newRow("file name") << "mySettings"
                               << "LineEdit17"
                               << "Dateiname";
    QTest::newRow("auto stop") << "mySettings"
                               << "LineEdit52"
                               << "Tag automatisch auswerten nach";
    QTest::newRow("hours per day") << "mySettings"
                                   << "LineEdit1"
                                   << "Tägl. Arbeitszeit (+Pausen)";
    QTest::newRow("mini button") << "mini"
                                 << "mButton"
                                 << "Stempuhr";
    QTest::newRow("mini window") << "Stempuhr"
                                 << "mini"
                                 << "Stempuhr Mini";
}

void TestAccessibility::namesOfControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = this->window(window)->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), name);
}

void TestAccessibility::everyControlHasItsOwnName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Stempuhr";
    QTest::newRow("settings") << "mySettings";
    QTest::newRow("log table") << "table";
    QTest::newRow("mini window") << "mini";
}

void TestAccessibility::everyControlHasItsOwnName()
{
    QFETCH(QString, window);
    QMap<QString, QString> owners;
    for (QWidget* control : controls(this->window(window))) {
        const QString name = accessibleName(control);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!owners.contains(name), qPrintable(QStringLiteral("%1 and %2 are both called \"%3\"")
                                                        .arg(owners.value(name), control->objectName(), name)));
        owners.insert(name, control->objectName());
    }
    QVERIFY(!owners.isEmpty());
}

void TestAccessibility::mainWindowIsAWindow()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.window.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Stempuhr 0.7"));
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
}

void TestAccessibility::settingsPagesAreNamed()
{
    auto* list = window(QStringLiteral("mySettings"))->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    QCOMPARE(names, QStringList({"Aktuelles", "Protokoll", "Programm", "Arbeitszeit"}));
    // What the user sees stays as it was: pictures only.
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(list->item(row)->text().isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
