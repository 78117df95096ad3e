/*
 * Tests the settings dialog: its widgets and layouts, the switching of its five pages, the
 * filtering of its text fields and what OK and the ways of cancelling do. The dialog creates its
 * contents only on first use, so each test calls ensureBuilt or show before it touches a widget.
 * The helpers pages, fields and shownPage fix the order the tests count in: list row, hideElements
 * argument and layout position are the same number from 0 to 4. FakeMainWindow takes the place of
 * the parent that saves. Number and balance fields are tested on a WorkTimePage of its own,
 * without the dialog.
 */
#include "FileDialog.h"
#include "LeavePage.h"
#include "Settings.h"
#include "WorkTimePage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// Stands in for the main window: the dialog only needs a saveSettings() slot on its parent.
class FakeMainWindow : public QWidget {
    Q_OBJECT

public:
    int saveCalls = 0;
    // Recorded during the call, because by the time the test looks the dialog is already hidden.
    bool dialogVisibleWhileSaving = false;
    QString hoursWhileSaving;

public slots:
    bool saveSettings()
    {
        ++saveCalls;
        // The dialog is a child of this window in the tests that press OK, so it is found by type.
        // The values are read from its fields at this moment, as a main window would do when
        // saving.
        const auto* dialog = findChild<Settings*>();
        dialogVisibleWhileSaving = dialog->isVisible();
        hoursWhileSaving = dialog->LineEdit1->text();
        // The result is false on purpose of the check: OK still hides the dialog, as
        // okSavesThroughMainWindowThenHides expects.
        return false;
    }
};

class tst_Settings : public QObject {
    Q_OBJECT

private:
    // Marks table rows of widgets_data that leave the size policy unchecked; -1 is no value of
    // QSizePolicy.
    enum Policy { NotSet = -1 };

    // Text fields of the first three pages: the first three lie on Frame6, LineEdit16 and
    // LineEdit17 on Frame7 and LineEdit52 on Frame8. Needs a built dialog.
    static QList<QLineEdit*> fields(const Settings& dialog)
    {
        return {dialog.LineEdit1,  dialog.LineEdit2,  dialog.LineEdit3,
                dialog.LineEdit16, dialog.LineEdit17, dialog.LineEdit52};
    }
    // The order is that of the list's rows, so the tests can index pages by row number.
    static QList<QWidget*> pages(const Settings& dialog)
    {
        return {dialog.Frame6, dialog.Frame7, dialog.Frame8, dialog.workTimePage, dialog.leavePage};
    }
    // Returns the index of the one page not hidden, -1 when there is none and -2 when there are
    // several, so a comparison with a page number also proves that the others are hidden. It asks
    // isHidden and not isVisible, since the latter is false for every page as long as the dialog
    // itself is not shown.
    static int shownPage(const Settings& dialog)
    {
        int shown = -1;
        for (int i = 0; i < 5; ++i) {
            if (!pages(dialog).at(i)->isHidden()) {
                if (shown != -1)
                    return -2;
                shown = i;
            }
        }
        return shown;
    }

    // Key events as a keyboard sends them, one whole character each; QTest::keyClicks knows only ASCII.
    static void typeText(QWidget* widget, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A character outside the basic plane takes two code units and has to arrive in one
            // event. In x, U+1F600, y the text has four units but leads to three key presses.
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString character = text.mid(i, length);
            // The loop adds the last step itself, so only the second unit of a pair is skipped
            // here.
            i += length - 1;
            // Qt::Key_unknown will do because a line edit inserts the event's text and does not
            // derive it from the key code.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
            QCoreApplication::sendEvent(widget, &press);
            QCoreApplication::sendEvent(widget, &release);
        }
    }

    // The dialog's desktop part reads and writes the user's configuration directory.
    QTemporaryDir home;

private slots:
    void initTestCase();
    void window();
    void widgets_data();
    void widgets();
    void layouts();
    void pageList();
    void workTimeFieldsRefuseValuesOutsideTheirRange_data();
    void workTimeFieldsRefuseValuesOutsideTheirRange();
    void balanceWithoutMinutesIsWholeHours();
    void radioButtonsExclusiveBottomRowFirst();
    void jobDescriptionRefuses253rdCharacter();
    void hideElementsSwitchesPages_data();
    void hideElementsSwitchesPages();
    void logFileChosenBesideItsField();
    void everyPageFitsWithoutGrowingTheDialog();
    void workTimePageKeepsTheDialogSize();
    void arrowKeysSwitchPages();
    void pageKeptWhenHiddenAndShownAgain();
    void okSavesThroughMainWindowThenHides();
    void cancellingHidesWithoutSaving_data();
    void cancellingHidesWithoutSaving();
    void fieldsKeepOneLatin1Line_data();
    void fieldsKeepOneLatin1Line();
    void pasteKeepsCursorAfterPastedText();
};

void tst_Settings::window()
{
    // Without arguments the dialog has no parent, is not modal and carries the default name Form1,
    // which widgets_data uses as the parent name of the outermost widgets.
    Settings unnamed;
    QCOMPARE(unnamed.objectName(), QStringLiteral("Form1"));
    QCOMPARE(unnamed.mainWindow, nullptr);
    QVERIFY(!unnamed.isModal());

    FakeMainWindow mainWindow;
    // Allocated with new because the parent window owns the dialog and deletes it at the end of
    // the test.
    auto* dialog = new Settings(&mainWindow, QStringLiteral("mySettings"), true);
    QCOMPARE(dialog->objectName(), QStringLiteral("mySettings"));
    QCOMPARE(dialog->mainWindow, &mainWindow);
    QCOMPARE(dialog->metaObject()->className(), "Settings");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(dialog->size(), QSize(540, 340));
    QVERIFY(dialog->isModal());
    // Although it has a parent, the dialog is a window of its own and not embedded in it.
    QVERIFY(dialog->isWindow());
    QVERIFY(dialog->isHidden());

    // The contents come with the first use, once.
    QVERIFY(dialog->findChildren<QWidget*>().isEmpty());
    dialog->show();
    // The number after the first show is the yardstick: hiding, an explicit ensureBuilt and a
    // second show must not add a widget, or the contents would have been built twice.
    const qsizetype built = dialog->findChildren<QWidget*>().size();
    QVERIFY(built > 0);
    dialog->hide();
    dialog->ensureBuilt();
    dialog->show();
    QCOMPARE(dialog->findChildren<QWidget*>().size(), built);
    QCOMPARE(dialog->ListBox1->currentRow(), 0);
}

void tst_Settings::widgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("cell"); // column, row, column span, row span in the parent's grid
    QTest::addColumn<int>("hPolicy");
    QTest::addColumn<int>("vPolicy");

    // Shortens a table row and leaves both size policies unchecked by default. The widget's name
    // also names the data row, so it has to be unique.
    const auto row = [](const char* name, const char* className, const char* parent, const QString& text,
                        const QString& toolTip, QRect cell, int h = NotSet, int v = NotSet) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << QString::fromLatin1(parent) << text << toolTip << cell << h << v;
    };
    const int fixed = QSizePolicy::Fixed;
    const int expanding = QSizePolicy::Expanding;
    const int preferred = QSizePolicy::Preferred;
    const int minimum = QSizePolicy::Minimum;

    // Read as column 0, row 0, one column wide and three rows high: the page list stands left of
    // the pages, and row 3 below it holds the buttons.
    row("ListBox1", "QListWidget", "Form1", {}, {}, QRect(0, 0, 1, 3), fixed, expanding);
    row("FrameRight", "QFrame", "Form1", {}, {}, QRect(1, 0, 3, 1));
    // The buttons lie in columns 2 and 3 of the bottom row, under a page frame that starts in
    // column 1 and spans three columns.
    row("PushButton1", "QPushButton", "Form1", "OK", {}, QRect(2, 3, 1, 1), minimum, fixed);
    row("PushButton2", "QPushButton", "Form1", "Abbrechen", {}, QRect(3, 3, 1, 1), minimum, fixed);

    row("GroupBox1", "QGroupBox", "Frame6", QStringLiteral("Tägl. Arbeitszeit (+Pausen)"), {}, QRect(0, 0, 1, 1),
        preferred, preferred);
    row("LineEdit1", "QLineEdit", "GroupBox1", {}, QStringLiteral("Trage hier die Arbeitszeit als komma-Zahl ein!"),
        QRect(0, 0, 1, 1), expanding, fixed);
    row("TextLabel2", "QLabel", "GroupBox1", "Std.", {}, QRect(1, 0, 1, 1));
    row("GroupBox2", "QGroupBox", "Frame6", QStringLiteral("Aktuelle \"Kommt\" - Zeit"), {}, QRect(1, 0, 1, 1),
        expanding, preferred);
    row("LineEdit2", "QLineEdit", "GroupBox2", {}, QStringLiteral("Korrigiere diese Zeit, falls Du früher da warst!"),
        QRect(0, 0, 1, 1));
    row("GroupBox3", "QGroupBox", "Frame6", "Job-Beschreibung", {}, QRect(0, 1, 2, 1), preferred, minimum);
    row("LineEdit3", "QLineEdit", "GroupBox3", {}, "Eine kurze Beschreibung des heutigen Jobs", QRect(0, 0, 1, 1));

    row("GroupBox25", "QGroupBox", "Frame7", "Ausgabedatei (Protokoll)", {}, QRect(0, 0, 1, 1));
    row("TextLabel1", "QLabel", "GroupBox25", "Trennzeichen", {}, QRect(0, 0, 1, 1));
    row("LineEdit16", "QLineEdit", "GroupBox25", {}, "zB.: [;] [,] ...", QRect(1, 0, 1, 1), fixed, fixed);
    row("TextLabel2_2", "QLabel", "GroupBox25", "Dateiname", {}, QRect(0, 1, 1, 1));
    row("LineEdit17", "QLineEdit", "GroupBox25", {}, "Hier kannst Du relative und absolute Pfadangaben machen",
        QRect(1, 1, 2, 1));
    // The second group box on the page of the output file, below the one with separator and file
    // name.
    row("GroupBoxTimesheet", "QGroupBox", "Frame7", "Stundenzettel", {}, QRect(0, 1, 1, 1));
    row("TextLabelName", "QLabel", "GroupBoxTimesheet", "Name", {}, QRect(0, 0, 1, 1));
    row("LineEditName", "QLineEdit", "GroupBoxTimesheet", {}, "Steht auf dem gedruckten Stundenzettel",
        QRect(1, 0, 1, 1));

    row("GroupBox4", "QGroupBox", "Frame8", "Programm-Eigenschaften", {}, QRect(0, 0, 1, 1));
    row("CheckBox1", "QCheckBox", "GroupBox4", QStringLiteral("Zeitmessung automatisch starten beim Öffnen"), {},
        QRect(0, 0, 1, 1));
    // Despite its name it is looked up as a QGroupBox; the three radio buttons are its children.
    row("ButtonGroup1", "QGroupBox", "GroupBox4", "Beim Schliessen", {}, QRect(0, 1, 1, 1));
    row("RadioButton13", "QRadioButton", "ButtonGroup1", "Zeitmessung anhalten und auswerten", {}, QRect(0, 0, 1, 1));
    row("RadioButton14", "QRadioButton", "ButtonGroup1", "Zeit weiterlaufen lassen", {}, QRect(0, 1, 1, 1));
    row("RadioButton15", "QRadioButton", "ButtonGroup1", "Nachfragen", {}, QRect(0, 2, 1, 1));
    row("GroupBox51", "QGroupBox", "GroupBox4", QStringLiteral("Für Vergessliche"), {}, QRect(0, 2, 1, 1));
    row("TextLabel2_3", "QLabel", "GroupBox51", "Tag automatisch auswerten nach", {}, QRect(0, 0, 1, 1));
    // The only field here that starts with a text; the other fields are expected to be empty in a
    // new dialog.
    row("LineEdit52", "QLineEdit", "GroupBox51", "10.0",
        "Nach dieser Zeit wird die Zeitmessung automatisch angehalten.", QRect(1, 0, 1, 1), fixed, fixed);
    row("TextLabel1_2", "QLabel", "GroupBox51", "Std", {}, QRect(2, 0, 1, 1));
}

void tst_Settings::widgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QRect, cell);
    QFETCH(int, hPolicy);
    QFETCH(int, vPolicy);

    Settings dialog;
    dialog.ensureBuilt();
    // The search covers the whole tree below the dialog, so a size of 1 also proves that no other
    // widget has the name.
    const QList<QWidget*> found = dialog.findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.first();
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);

    // A group box shows its title, the other widgets their text property; a list or a frame has
    // neither and counts as empty.
    const QString shown = qobject_cast<QGroupBox*>(widget)     ? widget->property("title").toString()
                          : widget->property("text").isValid() ? widget->property("text").toString()
                                                               : QString();
    QCOMPARE(shown, text);
    QCOMPARE(widget->toolTip(), toolTip);

    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    QVERIFY(grid);
    // When the widget is not in this grid, indexOf gives -1 and getItemPosition leaves the
    // variables alone, so the impossible starting values make the comparison fail.
    int r = -1, c = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &r, &c, &rowSpan, &columnSpan);
    // QRect takes x before y, so the column comes first, while getItemPosition reports the row
    // first.
    QCOMPARE(QRect(c, r, columnSpan, rowSpan), cell);

    if (hPolicy != NotSet)
        QCOMPARE(int(widget->sizePolicy().horizontalPolicy()), hPolicy);
    if (vPolicy != NotSet)
        QCOMPARE(int(widget->sizePolicy().verticalPolicy()), vPolicy);
}

void tst_Settings::layouts()
{
    Settings dialog;
    dialog.ensureBuilt();

    QCOMPARE(dialog.FrameRight->frameShape(), QFrame::StyledPanel);
    QCOMPARE(dialog.FrameRight->frameShadow(), QFrame::Raised);
    QCOMPARE(dialog.FrameRight->layout(), dialog.FrameRightLayout);
    QCOMPARE(dialog.FrameRightLayout->contentsMargins(), QMargins());
    for (int i = 0; i < 5; ++i) {
        QWidget* page = pages(dialog).at(i);
        // The position in the layout has to match the row in the list, as pages assumes.
        QCOMPARE(dialog.FrameRightLayout->indexOf(page), i);
        QCOMPARE(qobject_cast<QFrame*>(page)->frameShape(), QFrame::StyledPanel);
        QCOMPARE(qobject_cast<QFrame*>(page)->frameShadow(), QFrame::Raised);
    }

    // The twelve grids the dialog holds as members. FrameRightLayout is missing because its pages
    // lie one after another and not in a grid.
    const QList<QGridLayout*> grids{dialog.SettingsLayout,     dialog.Frame6Layout,     dialog.GroupBox2Layout,
                                    dialog.GroupBox1Layout,    dialog.GroupBox3Layout,  dialog.Frame7Layout,
                                    dialog.GroupBox25Layout,   dialog.Frame8Layout,     dialog.GroupBox4Layout,
                                    dialog.ButtonGroup1Layout, dialog.GroupBox51Layout, dialog.GroupBoxTimesheetLayout};
    // The working-time page adds its own grid and those of its three group boxes, the leave page one.
    QCOMPARE(dialog.workTimePage->findChildren<QGridLayout*>().size(), 4);
    QCOMPARE(dialog.leavePage->findChildren<QGridLayout*>().size(), 1);
    // Twelve grids here, four on the working-time page and one on the leave page make 17. A new
    // grid has to be entered above, or this count fails.
    QCOMPARE(dialog.findChildren<QGridLayout*>().size(), grids.size() + 5);
    for (QGridLayout* grid : grids) {
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 6);
        QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
        // The grid has to be the installed layout of its parent and not merely a child of it.
        QCOMPARE(grid->parentWidget()->layout(), grid);
        if (qobject_cast<QGroupBox*>(grid->parentWidget()))
            QCOMPARE(grid->alignment(), Qt::AlignTop);
    }
    QCOMPARE(dialog.layout(), dialog.SettingsLayout);

    // The spacer left of the buttons takes the free width.
    QLayoutItem* spacer = dialog.SettingsLayout->itemAtPosition(3, 0);
    // spacerItem is null when a widget occupies the cell, so both conditions are needed before the
    // size is read.
    QVERIFY(spacer && spacer->spacerItem());
    QCOMPARE(spacer->sizeHint(), QSize(20, 20));
    QCOMPARE(spacer->expandingDirections(), Qt::Horizontal);
}

void tst_Settings::pageList()
{
    Settings dialog;
    dialog.ensureBuilt();

    QCOMPARE(dialog.ListBox1->count(), 5);
    QCOMPARE(dialog.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    // As large as the images themselves, so the list draws them without scaling.
    QCOMPARE(dialog.ListBox1->iconSize(), QSize(55, 55));
    for (const QPixmap* image : {&dialog.image0, &dialog.image1, &dialog.image2, &dialog.image3, &dialog.image4}) {
        QCOMPARE(image->size(), QSize(55, 55));
        QVERIFY(image->hasAlpha());
    }
    for (int i = 0; i < 5; ++i) {
        // The entries consist of a picture only.
        QVERIFY(dialog.ListBox1->item(i)->text().isEmpty());
        QVERIFY(!dialog.ListBox1->item(i)->icon().isNull());
    }
    // Neighbouring entries must not show the same picture, as they would after a slip in assigning
    // the images.
    QVERIFY(dialog.image0.toImage() != dialog.image1.toImage());
    QVERIFY(dialog.image1.toImage() != dialog.image2.toImage());
    QVERIFY(dialog.image2.toImage() != dialog.image3.toImage());
    QVERIFY(dialog.image3.toImage() != dialog.image4.toImage());

    // The dialog starts on the working-day page.
    QCOMPARE(dialog.ListBox1->currentRow(), 0);
    QVERIFY(dialog.ListBox1->item(0)->isSelected());
    QCOMPARE(shownPage(dialog), 0);
}

void tst_Settings::radioButtonsExclusiveBottomRowFirst()
{
    Settings dialog;
    dialog.ensureBuilt();
    // A new dialog makes no choice by itself; the choice comes from outside.
    QVERIFY(!dialog.RadioButton13->isChecked() && !dialog.RadioButton14->isChecked() &&
            !dialog.RadioButton15->isChecked());

    // Checks the exclusion both ways, by setChecked from code and by a click from the user; each
    // has to release the button chosen before.
    dialog.RadioButton13->setChecked(true);
    dialog.RadioButton15->setChecked(true);
    QVERIFY(!dialog.RadioButton13->isChecked());
    QVERIFY(!dialog.RadioButton14->isChecked());
    QVERIFY(dialog.RadioButton15->isChecked());
    dialog.RadioButton14->click();
    QVERIFY(!dialog.RadioButton15->isChecked());
    QVERIFY(dialog.RadioButton14->isChecked());

    // The Tab order runs from the lowest button upwards, against the order on screen. It follows
    // from the focus chain, which creation order or setTabOrder determines, so rearranging that
    // code can change it unnoticed.
    QCOMPARE(dialog.RadioButton15->nextInFocusChain(), dialog.RadioButton14);
    QCOMPARE(dialog.RadioButton14->nextInFocusChain(), dialog.RadioButton13);
}

void tst_Settings::jobDescriptionRefuses253rdCharacter()
{
    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QString full(252, u'x');
    dialog.LineEdit3->setText(full);
    QCOMPARE(dialog.LineEdit3->text(), full);
    dialog.LineEdit3->setFocus();
    // Moves the cursor to the end without selecting, so the key press would have to lengthen the
    // text and not replace part of it.
    dialog.LineEdit3->end(false);
    QTest::keyClicks(dialog.LineEdit3, QStringLiteral("y"));
    QCOMPARE(dialog.LineEdit3->text(), full);

    // Text set by the program is cut to the first 252 characters, whereas a typed character beyond
    // the limit is dropped.
    dialog.LineEdit3->setText(QString(300, u'z'));
    QCOMPARE(dialog.LineEdit3->text(), QString(252, u'z'));
}

void tst_Settings::hideElementsSwitchesPages_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("elem");
    QTest::addColumn<int>("shown");

    QTest::newRow("0 to 1") << 0 << 1 << 1;
    QTest::newRow("0 to 2") << 0 << 2 << 2;
    QTest::newRow("2 to 0") << 2 << 0 << 0;
    QTest::newRow("1 to 2") << 1 << 2 << 2;
    QTest::newRow("0 to 3") << 0 << 3 << 3;
    QTest::newRow("3 to 1") << 3 << 1 << 1;
    QTest::newRow("0 to 4") << 0 << 4 << 4;
    QTest::newRow("4 to 3") << 4 << 3 << 3;
    // Pages run from 0 to 4. Numbers just outside on either side must leave the current page
    // standing and not hide it.
    QTest::newRow("5 keeps the page") << 1 << 5 << 1;
    QTest::newRow("-1 keeps the page") << 2 << -1 << 2;
}

void tst_Settings::hideElementsSwitchesPages()
{
    QFETCH(int, before);
    QFETCH(int, elem);
    QFETCH(int, shown);

    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Starts from a known page, since a new dialog shows page 0 and a switch from there would hide
    // mistakes in hiding others.
    dialog.hideElements(before);
    QCOMPARE(shownPage(dialog), before);

    dialog.hideElements(elem);
    QCOMPARE(shownPage(dialog), shown);

    // The dialog is on screen here, so the page must be truly visible and not just not hidden.
    QVERIFY(pages(dialog).at(shown)->isVisible());
}

void tst_Settings::logFileChosenBesideItsField()
{
    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The button lies on the page of the output file, row 1, and is invisible before the switch.
    dialog.ListBox1->setCurrentRow(1);
    QToolButton* button = dialog.logFileButton;
    QVERIFY(button->isVisible());
    // Brings the button's position into the dialog's coordinates, since its own geometry counts
    // from its parent group box.
    QVERIFY(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint()), button->size())));
    // On the field's line, right of it.
    QVERIFY(qAbs(button->geometry().center().y() - dialog.LineEdit17->geometry().center().y()) <= 1);
    QVERIFY(button->x() >= dialog.LineEdit17->geometry().right());

    // The dialog opens at the field's file, a relative name taken in the working directory.
    dialog.LineEdit17->setText(QStringLiteral("times.csv"));
    // Stays at this marker when the click never reaches the file dialog, so the comparison below
    // shows it.
    QString offered = QStringLiteral("<none>");
    const QString chosen = QDir::current().filePath(QStringLiteral("Arbeit/zeiten.csv"));
    FileDialog::setHandler([&](FileDialog::Kind kind) {
        offered = kind == FileDialog::Kind::Save ? QStringLiteral("save") : QStringLiteral("open");
        // An absolute path, which the field has to take over unchanged.
        return chosen;
    });
    // The program writes to the log, so the dialog asked for has to be the one for saving, even
    // when the file already exists.
    button->click();
    QCOMPARE(offered, QStringLiteral("save"));
    QCOMPARE(dialog.LineEdit17->text(), chosen);
    // Cancelled, the field keeps its text.
    FileDialog::setHandler([](FileDialog::Kind) { return QString(); });
    button->click();
    QCOMPARE(dialog.LineEdit17->text(), chosen);
    // The first handler refers to local variables of this test and must not stay behind for the
    // tests that follow.
    FileDialog::setHandler({});
}

void tst_Settings::everyPageFitsWithoutGrowingTheDialog()
{
    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken on the first page; no later page may need more room than this.
    const QSize size = dialog.size();
    // Every entry of the page list in sight, none behind a scroll bar.
    QVERIFY(!dialog.ListBox1->verticalScrollBar()->isVisible());
    for (int row = 0; row < dialog.ListBox1->count(); ++row) {
        const QRect entry = dialog.ListBox1->visualItemRect(dialog.ListBox1->item(row));
        QVERIFY2(dialog.ListBox1->viewport()->rect().contains(entry), qPrintable(QString::number(row)));
    }
    for (int row = 0; row < dialog.ListBox1->count(); ++row) {
        dialog.ListBox1->setCurrentRow(row);
        QWidget* page = pages(dialog).at(row);
        QVERIFY(page->isVisible());
        // A layout enlarges a window whose contents need more room and does not shrink it again,
        // so the size is compared after each switch.
        QCOMPARE(dialog.size(), size);
        // The page has the room it asks for: nothing on it is squeezed.
        QVERIFY2(page->width() >= page->sizeHint().width() && page->height() >= page->sizeHint().height(),
                 qPrintable(QStringLiteral("page %1: %2x%3, asks %4x%5")
                                .arg(row)
                                .arg(page->width())
                                .arg(page->height())
                                .arg(page->sizeHint().width())
                                .arg(page->sizeHint().height())));
    }
}

void tst_Settings::workTimePageKeepsTheDialogSize()
{
    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize size = dialog.size();
    // Two pages shown at once, even for a moment, would grow the dialog for good.
    dialog.ListBox1->setCurrentRow(3);
    QCOMPARE(shownPage(dialog), 3);
    QCOMPARE(dialog.size(), size);
    // Back again, since the order of hiding one page and showing the next matters in both
    // directions.
    dialog.ListBox1->setCurrentRow(0);
    QCOMPARE(dialog.size(), size);
}

void tst_Settings::arrowKeysSwitchPages()
{
    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ListBox1->setFocus();

    // Each pair is a key and the page expected after it. Down on the last row stays at 4 and does
    // not wrap round to 0; End jumps from 0 straight to 4.
    const QList<QPair<Qt::Key, int>> steps{{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 4},
                                           {Qt::Key_Down, 4}, {Qt::Key_Up, 3},   {Qt::Key_Up, 2},   {Qt::Key_Up, 1},
                                           {Qt::Key_Up, 0},   {Qt::Key_End, 4}};
    for (const auto& [key, page] : steps) {
        QTest::keyClick(dialog.ListBox1, key);
        // The current row, the selection and the page on show can drift apart, so all three are
        // compared after each key.
        QCOMPARE(dialog.ListBox1->currentRow(), page);
        QVERIFY(dialog.ListBox1->item(page)->isSelected());
        QCOMPARE(shownPage(dialog), page);
    }
}

void tst_Settings::pageKeptWhenHiddenAndShownAgain()
{
    FakeMainWindow mainWindow;
    auto* dialog = new Settings(&mainWindow, QStringLiteral("mySettings"), true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // A real click on the list and not a call of hideElements, so that the list's own state
    // changes with the page.
    QTest::mouseClick(dialog->ListBox1->viewport(), Qt::LeftButton, {},
                      dialog->ListBox1->visualItemRect(dialog->ListBox1->item(2)).center());
    QCOMPARE(shownPage(*dialog), 2);

    QTest::mouseClick(dialog->PushButton2, Qt::LeftButton);
    QVERIFY(dialog->isHidden());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Cancelling only hides the dialog, and showing it again must not start over on page 0 as the
    // first show does.
    QCOMPARE(dialog->ListBox1->currentRow(), 2);
    QVERIFY(dialog->ListBox1->item(2)->isSelected());
    QCOMPARE(shownPage(*dialog), 2);
    QVERIFY(dialog->Frame8->isVisible());
}

void tst_Settings::okSavesThroughMainWindowThenHides()
{
    FakeMainWindow mainWindow;
    mainWindow.show();
    auto* dialog = new Settings(&mainWindow, QStringLiteral("mySettings"), true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->LineEdit1->setText(QStringLiteral("8"));

    QTest::mouseClick(dialog->PushButton1, Qt::LeftButton);

    QCOMPARE(mainWindow.saveCalls, 1);
    QVERIFY(mainWindow.dialogVisibleWhileSaving);
    // The field's new text was already there when the parent saved, so the order is to save first
    // and hide afterwards.
    QCOMPARE(mainWindow.hoursWhileSaving, QStringLiteral("8"));
    QVERIFY(dialog->isHidden());
    // The dialog keeps its fields after OK, and the next show finds the same text.
    QCOMPARE(dialog->LineEdit1->text(), QStringLiteral("8"));
}

void tst_Settings::cancellingHidesWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Abbrechen") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close request") << QStringLiteral("close");
}

void tst_Settings::cancellingHidesWithoutSaving()
{
    QFETCH(QString, how);

    FakeMainWindow mainWindow;
    mainWindow.show();
    // Turns null when the dialog is deleted, so the test can notice that and does not use a dead
    // pointer.
    QPointer<Settings> dialog = new Settings(&mainWindow, QStringLiteral("mySettings"), true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->LineEdit3->setText(QStringLiteral("abandoned"));

    if (how == QLatin1String("button"))
        QTest::mouseClick(dialog->PushButton2, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(dialog->LineEdit3, Qt::Key_Escape);
    else
        QVERIFY(dialog->windowHandle()->close());
    // Carries out a deletion that closing may have requested with deleteLater; without this the
    // dialog would still look alive at the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(dialog);
    QVERIFY(dialog->isHidden());
    QCOMPARE(mainWindow.saveCalls, 0);
    // Closing the dialog must not take the window behind it along.
    QVERIFY(mainWindow.isVisible());
}

void tst_Settings::fieldsKeepOneLatin1Line_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // A line break becomes one blank, a carriage return with line feed also just one, and
    // characters beyond Latin-1 vanish without a replacement. The letter ÿ, U+00FF, is the last
    // one that stays.
    const struct {
        const char* name;
        QString input;
        QString expected;
    } cases[] = {
        {"umlauts and percent", QStringLiteral("Grüße, 50% µ ÿ"), QStringLiteral("Grüße, 50% µ ÿ")},
        {"line feed", QStringLiteral("a\nb"), QStringLiteral("a b")},
        {"carriage return line feed", QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {"carriage return", QStringLiteral("a\rb\n"), QStringLiteral("a b ")},
        {"euro sign", QStringLiteral("5 €uro"), QStringLiteral("5 uro")},
        {"outside the basic plane", QStringLiteral("x\U0001F600y"), QStringLiteral("xy")},
        {"only foreign", QStringLiteral("日本"), QString()},
    };
    // Four ways for text to enter a field. Seven cases each would be 28 rows; the three with line
    // breaks fall away for typing, which leaves 25.
    for (const char* how : {"setText", "insert", "paste", "type"}) {
        for (const auto& c : cases) {
            // Return and Enter are commands to a line edit, never typed text.
            if (qstrcmp(how, "type") == 0 && (c.input.contains(u'\n') || c.input.contains(u'\r')))
                continue;
            QTest::addRow("%s: %s", how, c.name) << QString::fromLatin1(how) << c.input << c.expected;
        }
    }
}

void tst_Settings::fieldsKeepOneLatin1Line()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    Settings dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only the first three pages hold the fields under test. On each page the fields of the others
    // are invisible and skipped, because paste and key events are meant for a field the user can
    // see.
    for (int page = 0; page < 3; ++page) {
        dialog.hideElements(page);
        for (QLineEdit* field : fields(dialog)) {
            if (!field->isVisible())
                continue;
            // A field such as LineEdit52 starts with a text, and insert, paste and typing would
            // add to what is there.
            field->clear();
            if (how == QLatin1String("setText")) {
                field->setText(input);
            } else if (how == QLatin1String("insert")) {
                field->insert(input);
            } else if (how == QLatin1String("paste")) {
                QGuiApplication::clipboard()->setText(input);
                field->paste();
            } else {
                typeText(field, input);
            }
            QVERIFY2(field->text() == expected, qPrintable(field->objectName() + ": " + field->text()));
            // The filtered text has to satisfy the field's validator too, even when nothing is
            // left of the input.
            QVERIFY(field->hasAcceptableInput());
        }
    }
}

void tst_Settings::pasteKeepsCursorAfterPastedText()
{
    Settings dialog;
    dialog.ensureBuilt();
    // The clipboard text loses the euro sign and its line feed becomes a blank, so "a b" with
    // three characters goes in after the x. The cursor belongs at 1 + 3 = 4; counting the four
    // characters of the raw text would put it at 5, behind the y.
    dialog.LineEdit17->setText(QStringLiteral("xy"));
    dialog.LineEdit17->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("€a\nb"));
    dialog.LineEdit17->paste();

    QCOMPARE(dialog.LineEdit17->text(), QStringLiteral("xa by"));
    QCOMPARE(dialog.LineEdit17->cursorPosition(), 4);
}

void tst_Settings::initTestCase()
{
    QVERIFY(home.isValid());
    // Set before the first dialog is created, so that its desktop part works in the temporary
    // directory.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

void tst_Settings::workTimeFieldsRefuseValuesOutsideTheirRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a day's hours") << "planHours1"
                                   << "7,5"
                                   << "7,5";
    QTest::newRow("a whole day") << "planHours1"
                                 << "24"
                                 << "24";
    // The keys arrive one by one: 2 is accepted, the 5 would make 25 and exceed the 24 hours of a
    // day, so the field keeps 2.
    QTest::newRow("more than a day") << "planHours1"
                                     << "25"
                                     << "2";
    // 24 and the point after it are still allowed, the 5 would lead past 24. An unfinished number
    // may therefore stand in the field.
    QTest::newRow("just past the day") << "planHours1"
                                       << "24.5"
                                       << "24.";
    QTest::newRow("a point first") << "planHours1"
                                   << ".5"
                                   << ".5";
    // The limit of 10000 hours belongs to the range, for a negative balance as well.
    QTest::newRow("a large balance") << "openingBalance"
                                     << "-10000:00"
                                     << "-10000:00";
    // One minute over the limit: +10000:0 can still become the permitted +10000:00, so only the
    // last digit is refused.
    QTest::newRow("a balance beyond") << "openingBalance"
                                      << "+10000:01"
                                      << "+10000:0";
    // Four nines lie within 10000 hours, the fifth would not, so the field stops at 9999.
    QTest::newRow("far beyond") << "openingBalance"
                                << "99999"
                                << "9999";
}

void tst_Settings::workTimeFieldsRefuseValuesOutsideTheirRange()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WorkTimePage page;
    auto* edit = page.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // Removes a preset value, which the typed keys would otherwise extend.
    edit->clear();
    // Typing and not setText, because a line edit's validator holds back keys but not text set by
    // the program.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void tst_Settings::balanceWithoutMinutesIsWholeHours()
{
    WorkTimePage page;
    page.openingBalance->setText(QStringLiteral("-12"));
    // Without a colon the number means hours: -12 times 60 gives -720 minutes.
    QCOMPARE(page.values().openingMinutes, -720);
    page.openingBalance->setText(QStringLiteral("+1:05"));
    // One hour and five minutes are 60 + 5 = 65; the leading plus sign is accepted and does not
    // change the value.
    QCOMPARE(page.values().openingMinutes, 65);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
