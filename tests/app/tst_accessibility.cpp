/*
 * Checks what a screen reader and a keyboard user get from the program's windows: the spoken label
 * of single controls, a distinct name for each control of a window, and the order in which Tab
 * walks through them. Before each data row init() starts the program afresh and opens all the
 * windows that the rows refer to. window() then turns a row's window name into the widget, and the
 * free functions above the class read names through Qt's accessibility interfaces or collect the
 * controls. A window that init() does not open cannot be tested by adding a row alone.
 */
#include "AbsenceDialog.h"
#include "MiniButton.h"
#include "RecoveryDialog.h"
#include "RunningDay.h"
#include "Settings.h"
#include "StatTable.h"
#include "StempuhrFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>
#include <QtPlugin>

// The month view linked in, so that its boxes reach the recorder.
Q_IMPORT_PLUGIN(MonthViewModule)

namespace {

QString accessibleName(QObject* object)
{
    // An object without an accessibility interface yields an empty string, which
    // everyControlHasItsOwnName() reports as a missing name.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What a screen reader speaks as the control's label: on Linux Qt names a combo box after its
// current entry and labels it through the buddy's relation instead.
QString spokenLabel(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return QString();
    // A related label wins over the control's own name, and the first one is taken if there are
    // several. Without a relation the control's own name is what is spoken.
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? iface->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
}

// The controls of a window that a user reaches with Tab (on any of its pages), and its progress bar;
// Qt's own helpers, such as the menu bar's overflow button, name themselves when they show. Tab
// passes over a widget that hands its focus on, such as a chart's viewport.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // findChildren() searches all levels and so also returns the contents of child windows.
        // Comparing window() drops them: the mini window is a descendant of the main window, and
        // its button must not count as a control of the main window.
        if (widget->window() != window || widget->objectName().startsWith(QLatin1String("qt_")) || widget->focusProxy())
            continue;
        // The focus policy is a set of bits, so this test also accepts the policies that combine
        // Tab with click or wheel. A progress bar takes no focus by default and has to be picked
        // by its type.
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
    // Qt Test calls this after each data row, also when the row failed, so the next init() starts
    // from a cleared fixture.
    void cleanup() { f.tearDown(); }

    void namesOfControls_data();
    void namesOfControls();
    void everyControlHasItsOwnName_data();
    void everyControlHasItsOwnName();
    void mainWindowIsAWindow();
    void settingsPagesAreNamed();
    void tabVisitsEveryControlInOrder_data();
    void tabVisitsEveryControlInOrder();

private:
    QWidget* window(const QString& name) const;

    // Lives as long as the test object and therefore across all rows; only setUp() and tearDown()
    // separate one row from the next.
    StempuhrFixture f;
};

void TestAccessibility::init()
{
    // The order matters: startWith() needs the prepared fixture, and the steps after it use the
    // window that it creates.
    f.setUp();
    f.startWith(StempuhrFixture::defaultConfig);
    // Shown as the user opens them, so that whatever they build on first use exists.
    f.window->openSettings();
    f.window->findChild<StatTable*>(QStringLiteral("table"))->show();
    f.window->findChild<MiniButton*>(QStringLiteral("mini"))->show();
    // Written before the month and year views open, so that a log file is already there when they
    // are built.
    f.writeFile(QStringLiteral("times.csv"), "13.10.2004 (Mi);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n");
    f.window->showMonthView();
    // actions() returns only the actions added to the window itself, while the loop below searches
    // all its descendants. Both compare the whole text including the ampersand, so a reworded menu
    // entry opens nothing here and shows up later as a window that cannot be found.
    for (QAction* action : f.window->actions()) {
        if (action->text() == QLatin1String("&Abwesenheit eintragen..."))
            action->trigger();
    }
    for (QAction* action : f.window->findChildren<QAction*>()) {
        // The text has an umlaut, which QLatin1String would misread from a UTF-8 source; the plain
        // ASCII text above can use it.
        if (action->text() == QStringLiteral("&Jahresübersicht..."))
            action->trigger();
    }
    // The forgotten-day question after a sleep, which offers all three buttons; shown, not run.
    const RunningDay day(QDateTime(QDate(2004, 10, 13), QTime(8, 0)), QDateTime(QDate(2004, 10, 13), QTime(16, 0)));
    // window() finds this dialog by the name "recovery" below the main window, so that window owns
    // it and deletes it, and no pointer has to be kept here.
    auto* recovery = new RecoveryDialog(
        RecoveryQuestion::requestFor(f.window.get(), day, day.lastSeen(), 600, f.clock->currentDateTime(), true));
    recovery->show();
}

QWidget* TestAccessibility::window(const QString& name) const
{
    // findChild() looks at descendants only and would never return the main window itself, hence
    // the case of its own. For any other name the result is null if init() has not opened such a
    // window.
    if (name == QLatin1String("Stempuhr"))
        return f.window.get();
    return f.window->findChild<QWidget*>(name);
}

void TestAccessibility::namesOfControls_data()
{
    // A row gives the window for window(), the object name of the control in it and the label
    // expected from spokenLabel(). Object names repeat between windows, such as "LineEdit1" and
    // "days", so the window column is needed to tell them apart.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Qt Test turns a plain string literal in a row into a QString, which is why these fit the
    // QString columns.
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
    // The mini window is itself the control here. It is looked up from the main window because the
    // test searches below the named window and would not find the window itself.
    QTest::newRow("mini window") << "Stempuhr"
                                 << "mini"
                                 << "Stempuhr Mini";
    QTest::newRow("previous month") << "month"
                                    << "previousMonth"
                                    << "Voriger Monat";
    QTest::newRow("next month") << "month"
                                << "nextMonth"
                                << "Nächster Monat";
    QTest::newRow("days of the month") << "month"
                                       << "days"
                                       << "Tage des Monats";
    QTest::newRow("previous year") << "year"
                                   << "previousYear"
                                   << "Voriges Jahr";
    QTest::newRow("days of the year") << "year"
                                      << "days"
                                      << "Tage des Jahres";
    QTest::newRow("absence from") << "AbsenceDialog"
                                  << "fromEdit"
                                  << "Von:";
    QTest::newRow("absence kind") << "AbsenceDialog"
                                  << "kindBox"
                                  << "Art:";
    QTest::newRow("absence half day") << "AbsenceDialog"
                                      << "halfDayBox"
                                      << "halber Tag";
    QTest::newRow("chart") << "month"
                           << "balanceTabs"
                           << "Gleitzeitkonto";
    // The label is the whole question, line break included. Its date and its 08:00:00 come from
    // the RunningDay built in init(), so the two have to be changed together.
    QTest::newRow("go time") << "recovery"
                             << "goTimeEdit"
                             << "Der Tag vom Mittwoch, 13.10.2004 läuft seit 08:00:00 und wurde nicht beendet.\n"
                                "Wann bist Du gegangen?";
    QTest::newRow("timesheet name") << "mySettings"
                                    << "LineEditName"
                                    << "Name";
    QTest::newRow("opening balance") << "mySettings"
                                     << "openingBalance"
                                     << "Übertrag";
}

void TestAccessibility::namesOfControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // QFETCH has declared a local variable called window that hides the method, so the call needs
    // this->. The row must name a window opened by init(), since the result is used without a
    // check.
    QWidget* widget = this->window(window)->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(spokenLabel(widget), name);
}

void TestAccessibility::everyControlHasItsOwnName_data()
{
    // A window added to the program needs a row here as well as a step in init() that opens it.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Stempuhr";
    QTest::newRow("settings") << "mySettings";
    QTest::newRow("log table") << "table";
    QTest::newRow("mini window") << "mini";
    QTest::newRow("month view") << "month";
    QTest::newRow("year view") << "year";
    QTest::newRow("absence") << "AbsenceDialog";
    QTest::newRow("forgotten day") << "recovery";
}

void TestAccessibility::everyControlHasItsOwnName()
{
    QFETCH(QString, window);
    // Maps each name to the object name of the control that had it first, so that a clash can be
    // reported with both controls.
    QMap<QString, QString> owners;
    for (QWidget* control : controls(this->window(window))) {
        const QString name = accessibleName(control);
        // The message gives the class as well, because a control without an accessible name may
        // have no object name either.
        QVERIFY2(!name.isEmpty(),
                 qPrintable(QStringLiteral("%1 %2").arg(control->metaObject()->className(), control->objectName())));
        QVERIFY2(!owners.contains(name), qPrintable(QStringLiteral("%1 and %2 are both called \"%3\"")
                                                        .arg(owners.value(name), control->objectName(), name)));
        owners.insert(name, control->objectName());
    }
    // Without this a window whose controls were not found would pass, as the loop would have
    // checked nothing.
    QVERIFY(!owners.isEmpty());
}

void TestAccessibility::mainWindowIsAWindow()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.window.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    // The name is compared whole, number included, so a change of that number has to be made here
    // too.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Stempuhr 0.7"));
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
}

void TestAccessibility::settingsPagesAreNamed()
{
    auto* list = window(QStringLiteral("mySettings"))->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    // For a null object the result is null, so a missing list fails at the check below instead of
    // in the loop.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    QVERIFY(iface);
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    // Compares order and number as well as the names: a page that is added, moved or left unnamed
    // fails here.
    QCOMPARE(names, QStringList({"Aktuelles", "Protokoll", "Programm", "Arbeitszeit", "Urlaub"}));
    // What the user sees stays as it was: pictures only.
    for (int row = 0; row < list->count(); ++row)
        QVERIFY(list->item(row)->text().isEmpty());
}

void TestAccessibility::tabVisitsEveryControlInOrder_data()
{
    QTest::addColumn<QString>("window");
    // The path holds object names. "qt_tabwidget_tabbar" is the name Qt gives the bar inside a tab
    // widget; it is the bar that takes the focus, although controls() leaves it out because of its
    // prefix.
    QTest::addColumn<QStringList>("path");
    // From the first control on; one more Tab comes back to it.
    QTest::newRow("month view") << "month" << QStringList{"previousMonth", "monthBox", "yearBox",
                                                          "nextMonth",     "days",     "qt_tabwidget_tabbar",
                                                          "findings",      "print",    "pdf",
                                                          "csv",           "close"};
    QTest::newRow("year view") << "year" << QStringList{"previousYear", "yearBox", "nextYear", "days",
                                                        "findings",     "print",   "pdf",      "close"};
    QTest::newRow("absence") << "AbsenceDialog"
                             << QStringList{"fromEdit", "toEdit", "kindBox", "halfDayBox", "enter", "cancel"};
    QTest::newRow("forgotten day") << "recovery"
                                   << QStringList{"goTimeEdit", "record", "discard", "keepRunning", "takeBreak"};
}

void TestAccessibility::tabVisitsEveryControlInOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, path);
    QWidget* shown = this->window(window);
    shown->activateWindow();
    // Only an active window has a focus widget. Without the wait focusWidget() could still be null
    // when the first key is sent.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget* first = shown->findChild<QWidget*>(path.first());
    QVERIFY(first);
    first->setFocus();
    // A date or time field takes a Tab for each of its parts before it lets the focus go.
    QStringList visited = {first->objectName()};
    // Ends when the path and its first name again have been seen, or after three Tabs per name, so
    // a focus that is stuck cannot loop forever. With six names that is at most 18 Tabs for seven
    // entries.
    for (int i = 0; i < 3 * path.size() && visited.size() <= path.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        // A Tab that stays in the same field adds nothing: a date field of three parts takes three
        // Tabs but appears once in the list.
        if (name != visited.last())
            visited << name;
    }
    // The first name at the end proves that the circle closes; an additional stop on the way would
    // shift the list and fail too.
    QCOMPARE(visited, path + QStringList{path.first()});
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier. The focus is on the first
    // control again, so one step back has to reach the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), path.last());
}

// Creates the QApplication that widgets need and runs the private slots as tests.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
