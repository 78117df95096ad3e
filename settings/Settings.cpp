/*
 * Builds the settings dialog on first use and switches between its five pages. A picture list on
 * the left sends its row number to hideElements(), which hides the other pages and shows the
 * matching one in the frame on the right. The build steps depend on each other: the frame comes
 * before the pages, the list before the pages that append their own entry, and the sizing after
 * all of them. OK has the main window read the fields, then applies the desktop options; both
 * buttons only hide the dialog, so its widgets live on for the next time.
 */
#include "Settings.h"

#include "DesktopSettingsBox.h"
#include "FileDialog.h"
#include "Latin1Validator.h"
#include "LeavePage.h"
#include "WindowPlace.h"
#include "WorkTimePage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "listAktuelles.xpm"
#include "listArbeitszeit.xpm"
#include "listProgramm.xpm"
#include "listProtokoll.xpm"
#include "listUrlaub.xpm"

namespace {

constexpr int spacing = 6;
constexpr int margin = 11;
constexpr int imageSize = 55;

// Passing the parent to the constructor installs the grid as that widget's layout. A widget holds
// only one layout, so call this once for each.
QGridLayout* newGrid(QWidget* parent, const char* name)
{
    auto* grid = new QGridLayout(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(spacing);
    grid->setContentsMargins(margin, margin, margin, margin);
    return grid;
}

} // namespace

// Creates no page yet, only the validator that newLineEdit() hands to the fields later. The parent
// is also remembered as the receiver of saveSettings() in closeMe0().
Settings::Settings(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
    , mainWindow(parent)
    , fieldValidator(new Latin1Validator(this))
{
    setObjectName(name.isEmpty() ? QStringLiteral("Form1") : name);
    setModal(modal);
    resize(540, 340);
    setWindowTitle(tr("Einstellungen"));
    WindowPlace::keep(this, QStringLiteral("settings"));
}

void Settings::ensureBuilt()
{
    // Built on first use, not with the main window: the program starts at every login and then
    // has only the main window to show.
    if (SettingsLayout)
        return;
    // Set before anything else, because this pointer is the mark for "built". Selecting the first
    // row below leads to hideElements(), which calls ensureBuilt() again; with the pointer still
    // null, that call would build everything a second time.
    SettingsLayout = newGrid(this, "SettingsLayout");

    FrameRight = new QFrame(this);
    FrameRight->setObjectName(QStringLiteral("FrameRight"));
    FrameRight->setFrameShape(QFrame::StyledPanel);
    FrameRight->setFrameShadow(QFrame::Raised);
    // The pages are all added to this one layout. Hidden widgets take no room in it, so the single
    // visible page fills the frame.
    FrameRightLayout = new QVBoxLayout(FrameRight);
    FrameRightLayout->setObjectName(QStringLiteral("FrameRightLayout"));
    FrameRightLayout->setContentsMargins(0, 0, 0, 0);

    buildWorkingDayPage();
    SettingsLayout->addWidget(FrameRight, 0, 1, 1, 3);
    // Must come before buildWorkTimePage() and buildLeavePage(), which append rows 3 and 4 to the
    // list. hideElements() relies on exactly this order of rows.
    buildPageList();
    buildLogFilePage();
    buildProgramPage();
    buildWorkTimePage();
    buildLeavePage();
    buildButtons();
    fitLargestPage();

    // Selecting the first entry shows the working-day page through hideElements().
    ListBox1->setCurrentRow(0);
}

// Needs all five pages and the complete list, so it runs after the build steps.
void Settings::fitLargestPage()
{
    // Sized once for the largest page, so that choosing another page never grows the dialog.
    QSize largest;
    // A size hint comes from a page's layout and is available while the page is hidden. Width and
    // height grow separately: hints of 400 x 200 and 300 x 250 give 400 x 250.
    for (QWidget* page : std::initializer_list<QWidget*>{Frame6, Frame7, Frame8, workTimePage, leavePage})
        largest = largest.expandedTo(page->sizeHint());
    // The border is drawn on both sides, so a frame width of 1 adds 2 to the width and to the
    // height.
    const int frame = 2 * FrameRight->frameWidth();
    FrameRight->setMinimumSize(largest + QSize(frame, frame));
    // Every entry in sight, without a scroll bar.
    ListBox1->setMinimumHeight(ListBox1->sizeHintForRow(0) * ListBox1->count() + 2 * ListBox1->frameWidth());
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only ever enlarges: at 540 x 340 with a minimum of 500 x 400, the dialog becomes 540 x 400.
    resize(size().expandedTo(minimumSizeHint()));
}

// Qt's show(), hide() and exec() all pass through here, so the widgets exist before the dialog
// appears, whichever way it is opened. Hiding a dialog that was never shown builds nothing.
void Settings::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void Settings::buildWorkingDayPage()
{
    Frame6 = newPage("Frame6");
    Frame6Layout = newGrid(Frame6, "Frame6Layout");

    // The helper creates the box and hands its grid back through the last argument, so
    // GroupBox1Layout is usable from here on. The title is only the starting one;
    // showHoursWithoutBreaks() replaces it.
    GroupBox1 = newGroupBox(Frame6, "GroupBox1", tr("Tägl. Arbeitszeit (+Pausen)"), GroupBox1Layout);
    GroupBox1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    LineEdit1 = newLineEdit(GroupBox1, "LineEdit1", tr("Trage hier die Arbeitszeit als komma-Zahl ein!"));
    LineEdit1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    GroupBox1Layout->addWidget(LineEdit1, 0, 0);
    TextLabel2 = newLabel(GroupBox1, "TextLabel2", tr("Std."));
    GroupBox1Layout->addWidget(TextLabel2, 0, 1);
    Frame6Layout->addWidget(GroupBox1, 0, 0);

    GroupBox2 = newGroupBox(Frame6, "GroupBox2", tr("Aktuelle \"Kommt\" - Zeit"), GroupBox2Layout);
    GroupBox2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    LineEdit2 = newLineEdit(GroupBox2, "LineEdit2", tr("Korrigiere diese Zeit, falls Du früher da warst!"));
    GroupBox2Layout->addWidget(LineEdit2, 0, 0);
    Frame6Layout->addWidget(GroupBox2, 0, 1);

    GroupBox3 = newGroupBox(Frame6, "GroupBox3", tr("Job-Beschreibung"), GroupBox3Layout);
    GroupBox3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    LineEdit3 = newLineEdit(GroupBox3, "LineEdit3", tr("Eine kurze Beschreibung des heutigen Jobs"));
    // The configuration file's reader takes 253 characters per value; one is kept in reserve.
    LineEdit3->setMaxLength(252);
    GroupBox3Layout->addWidget(LineEdit3, 0, 0);
    // Spans both columns, below the two boxes of the first row.
    Frame6Layout->addWidget(GroupBox3, 1, 0, 1, 2);
}

void Settings::buildPageList()
{
    image0 = QPixmap(listAktuelles_xpm);
    image1 = QPixmap(listProtokoll_xpm);
    image2 = QPixmap(listProgramm_xpm);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(tr("Seiten"));
    ListBox1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setIconSize(QSize(imageSize, imageSize));
    // fitLargestPage() multiplies the height of the first row by the number of rows, which holds
    // only while all rows are equally high.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The entries show only pictures; a screen reader speaks these names.
    const QStringList names = {tr("Aktuelles"), tr("Protokoll"), tr("Programm")};
    // Paired with the names by index, so both lists need the same length and order. The position
    // is also the number that hideElements() receives.
    const QPixmap* images[] = {&image0, &image1, &image2};
    for (int i = 0; i < names.size(); ++i) {
        // Giving the list as parent appends the item to it and makes the list its owner.
        auto* item = new QListWidgetItem(QIcon(*images[i]), QString(), ListBox1);
        item->setData(Qt::AccessibleTextRole, names.at(i));
    }
    connect(ListBox1, &QListWidget::currentRowChanged, this, &Settings::hideElements);
    // Covers grid rows 0 to 2 in the first column and leaves row 3 to the buttons.
    SettingsLayout->addWidget(ListBox1, 0, 0, 3, 1);
}

void Settings::buildLogFilePage()
{
    Frame7 = newPage("Frame7");
    Frame7Layout = newGrid(Frame7, "Frame7Layout");

    GroupBox25 = newGroupBox(Frame7, "GroupBox25", tr("Ausgabedatei (Protokoll)"), GroupBox25Layout);
    TextLabel1 = newLabel(GroupBox25, "TextLabel1", tr("Trennzeichen"));
    GroupBox25Layout->addWidget(TextLabel1, 0, 0);
    LineEdit16 = newLineEdit(GroupBox25, "LineEdit16", tr("zB.: [;] [,] ..."));
    LineEdit16->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Named by their labels; otherwise both fields would carry the group's title.
    TextLabel1->setBuddy(LineEdit16);
    GroupBox25Layout->addWidget(LineEdit16, 0, 1);
    TextLabel2_2 = newLabel(GroupBox25, "TextLabel2_2", tr("Dateiname"));
    GroupBox25Layout->addWidget(TextLabel2_2, 1, 0);
    LineEdit17 = newLineEdit(GroupBox25, "LineEdit17", tr("Hier kannst Du relative und absolute Pfadangaben machen"));
    TextLabel2_2->setBuddy(LineEdit17);
    GroupBox25Layout->addWidget(LineEdit17, 1, 1, 1, 2);
    logFileButton = new QToolButton(GroupBox25);
    logFileButton->setObjectName(QStringLiteral("logFileButton"));
    logFileButton->setText(tr("..."));
    logFileButton->setToolTip(tr("Protokolldatei wählen"));
    logFileButton->setAccessibleName(tr("Protokolldatei wählen"));
    connect(logFileButton, &QToolButton::clicked, this, &Settings::chooseLogFile);
    GroupBox25Layout->addWidget(logFileButton, 1, 3);
    Frame7Layout->addWidget(GroupBox25, 0, 0);
    // Adds a second group below this one, so Frame7 and its grid must exist by now.
    buildTimesheetGroup();
}

void Settings::chooseLogFile()
{
    // A relative name means the working directory, as the program reads it.
    const QString chosen =
        FileDialog::getLogFileName(this, tr("Protokolldatei wählen"), QFileInfo(LineEdit17->text()).absoluteFilePath());
    // An empty answer leaves the field as it was.
    if (!chosen.isEmpty())
        LineEdit17->setText(chosen);
}

// Part of the log file page, not a page of its own: it fills the second row of Frame7Layout.
void Settings::buildTimesheetGroup()
{
    GroupBoxTimesheet = newGroupBox(Frame7, "GroupBoxTimesheet", tr("Stundenzettel"), GroupBoxTimesheetLayout);
    auto* label = newLabel(GroupBoxTimesheet, "TextLabelName", tr("Name"));
    GroupBoxTimesheetLayout->addWidget(label, 0, 0);
    // Not limited to Latin-1: the name lives in the settings store, not in the configuration file.
    LineEditName = new QLineEdit(GroupBoxTimesheet);
    LineEditName->setObjectName(QStringLiteral("LineEditName"));
    LineEditName->setToolTip(tr("Steht auf dem gedruckten Stundenzettel"));
    label->setBuddy(LineEditName);
    GroupBoxTimesheetLayout->addWidget(LineEditName, 0, 1);
    Frame7Layout->addWidget(GroupBoxTimesheet, 1, 0);
}

void Settings::buildProgramPage()
{
    Frame8 = newPage("Frame8");
    Frame8Layout = newGrid(Frame8, "Frame8Layout");

    GroupBox4 = newGroupBox(Frame8, "GroupBox4", tr("Programm-Eigenschaften"), GroupBox4Layout);
    CheckBox1 = new QCheckBox(tr("Zeitmessung automatisch starten beim Öffnen"), GroupBox4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    GroupBox4Layout->addWidget(CheckBox1, 0, 0);

    // Radio buttons that share a parent are exclusive on their own; bottom row first sets the focus order.
    ButtonGroup1 = newGroupBox(GroupBox4, "ButtonGroup1", tr("Beim Schliessen"), ButtonGroup1Layout);
    RadioButton15 = new QRadioButton(tr("Nachfragen"), ButtonGroup1);
    RadioButton15->setObjectName(QStringLiteral("RadioButton15"));
    ButtonGroup1Layout->addWidget(RadioButton15, 2, 0);
    RadioButton14 = new QRadioButton(tr("Zeit weiterlaufen lassen"), ButtonGroup1);
    RadioButton14->setObjectName(QStringLiteral("RadioButton14"));
    ButtonGroup1Layout->addWidget(RadioButton14, 1, 0);
    RadioButton13 = new QRadioButton(tr("Zeitmessung anhalten und auswerten"), ButtonGroup1);
    RadioButton13->setObjectName(QStringLiteral("RadioButton13"));
    ButtonGroup1Layout->addWidget(RadioButton13, 0, 0);
    GroupBox4Layout->addWidget(ButtonGroup1, 1, 0);

    GroupBox51 = newGroupBox(GroupBox4, "GroupBox51", tr("Für Vergessliche"), GroupBox51Layout);
    TextLabel2_3 = newLabel(GroupBox51, "TextLabel2_3", tr("Tag automatisch auswerten nach"));
    GroupBox51Layout->addWidget(TextLabel2_3, 0, 0);
    LineEdit52 =
        newLineEdit(GroupBox51, "LineEdit52", tr("Nach dieser Zeit wird die Zeitmessung automatisch angehalten."));
    LineEdit52->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    TextLabel2_3->setBuddy(LineEdit52);
    // A starting value that stands until the field is filled from outside.
    LineEdit52->setText(QStringLiteral("10.0"));
    GroupBox51Layout->addWidget(LineEdit52, 0, 1);
    TextLabel1_2 = newLabel(GroupBox51, "TextLabel1_2", tr("Std"));
    GroupBox51Layout->addWidget(TextLabel1_2, 0, 2);
    GroupBox4Layout->addWidget(GroupBox51, 2, 0);

    Frame8Layout->addWidget(GroupBox4, 0, 0);
    desktopBox = new DesktopSettingsBox(Frame8);
    // One signal is connected to another, so whoever listens to the dialog hears of applied
    // options without knowing the box inside it.
    connect(desktopBox, &DesktopSettingsBox::applied, this, &Settings::desktopOptionsApplied);
    Frame8Layout->addWidget(desktopBox, 1, 0);
}

void Settings::buildWorkTimePage()
{
    image3 = QPixmap(listArbeitszeit_xpm);
    // Becomes row 3, the number under which hideElements() shows this page.
    auto* item = new QListWidgetItem(QIcon(image3), QString(), ListBox1);
    item->setData(Qt::AccessibleTextRole, tr("Arbeitszeit"));
    workTimePage = new WorkTimePage(FrameRight);
    FrameRightLayout->addWidget(workTimePage);
    // The switch sits on this page, while the hours field it describes is on the first one. The
    // dialog connects the two, so the title there changes at once.
    connect(workTimePage, &WorkTimePage::legalBreaksToggled, this, &Settings::showHoursWithoutBreaks);
}

void Settings::buildLeavePage()
{
    image4 = QPixmap(listUrlaub_xpm);
    // Becomes row 4, so this has to run after buildWorkTimePage().
    auto* item = new QListWidgetItem(QIcon(image4), QString(), ListBox1);
    item->setData(Qt::AccessibleTextRole, tr("Urlaub"));
    leavePage = new LeavePage(FrameRight);
    // Starts out hidden, since a child widget otherwise appears together with its parent.
    leavePage->hide();
    FrameRightLayout->addWidget(leavePage);
}

void Settings::buildButtons()
{
    // Takes up the spare width in the bottom row and so keeps both buttons at the right.
    SettingsLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0, 1, 2);

    PushButton1 = new QPushButton(tr("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    SettingsLayout->addWidget(PushButton1, 3, 2);

    PushButton2 = new QPushButton(tr("Abbrechen"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    SettingsLayout->addWidget(PushButton2, 3, 3);

    connect(PushButton1, &QPushButton::clicked, this, &Settings::closeMe0);
    connect(PushButton2, &QPushButton::clicked, this, &Settings::closeMe1);
}

// The new page is not hidden here; selecting the first row at the end of ensureBuilt() leaves only
// one visible. FrameRight and its layout must already exist.
QFrame* Settings::newPage(const char* name)
{
    auto* page = new QFrame(FrameRight);
    page->setObjectName(QLatin1String(name));
    page->setFrameShape(QFrame::StyledPanel);
    page->setFrameShadow(QFrame::Raised);
    FrameRightLayout->addWidget(page);
    return page;
}

// layout is an output: the caller's member is set to the new grid.
QGroupBox* Settings::newGroupBox(QWidget* parent, const char* name, const QString& title, QGridLayout*& layout)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    // "GroupBox1" gives a grid named "GroupBox1Layout". The joined name is a temporary that lives
    // until newGrid() returns, which is enough because the object name is stored as a QString.
    layout = newGrid(box, (QByteArray(name) + "Layout").constData());
    // Keeps the contents at the top when the box grows taller than they need.
    layout->setAlignment(Qt::AlignTop);
    return box;
}

// For fields that are limited to what fieldValidator accepts. A line edit does not take ownership
// of its validator, so the one instance serves them all and belongs to the dialog. LineEditName is
// created without this helper because it has no such limit.
QLineEdit* Settings::newLineEdit(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(toolTip);
    edit->setValidator(fieldValidator);
    return edit;
}

QLabel* Settings::newLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// elem is a row of the page list: 0 to 2 for the frames, 3 for working time, 4 for leave. A new
// page needs its own case here, its hide() in the others, and a wider range in the check below.
void Settings::hideElements(int elem)
{
    // The slot is public and may be called before the dialog was ever shown; without this the page
    // pointers would not be set.
    ensureBuilt();
    // Hidden before and shown after the others, so that two pages never share the frame and grow it.
    if (elem >= 0 && elem < 5) {
        if (elem != 3)
            workTimePage->hide();
        if (elem != 4)
            leavePage->hide();
    }
    switch (elem) {
    case 0:
        Frame7->hide();
        Frame8->hide();
        Frame6->show();
        break;
    case 1:
        Frame6->hide();
        Frame8->hide();
        Frame7->show();
        break;
    case 2:
        Frame7->hide();
        Frame6->hide();
        Frame8->show();
        break;
    case 3:
        Frame6->hide();
        Frame7->hide();
        Frame8->hide();
        workTimePage->show();
        break;
    case 4:
        Frame6->hide();
        Frame7->hide();
        Frame8->hide();
        leavePage->show();
        break;
    default:
        // The list reports -1 when no row is current. The page shown before then stays.
        return;
    }
    // Drops the cached sizes, so that the grid is computed anew for the page now shown.
    SettingsLayout->invalidate();
}

// Saves first, then applies the desktop options, and hides last. The fields keep their contents
// throughout, so saveSettings() can read them.
void Settings::closeMe0()
{
    // By name, so that the dialog needs no knowledge of the main window's class.
    if (mainWindow)
        QMetaObject::invokeMethod(mainWindow, "saveSettings");
    // Within one thread the call above runs directly, so saveSettings() has returned by now. It is
    // looked up at run time: if the slot is renamed, this still compiles, but Qt only prints a
    // warning and nothing is saved.
    desktopBox->apply();
    hide();
}

// Neither saves nor resets: typed texts stay in the hidden fields until they are filled again.
void Settings::closeMe1()
{
    hide();
}

// Writes to widgets of the working-day page, so ensureBuilt() must have run. It is reached by the
// signal from the working time page and can also be called directly, to match the fields to loaded
// settings.
void Settings::showHoursWithoutBreaks(bool withoutBreaks)
{
    // With the law's breaks taken off, the hours are working time alone.
    GroupBox1->setTitle(withoutBreaks ? tr("Tägl. Arbeitszeit (ohne Pausen)") : tr("Tägl. Arbeitszeit (+Pausen)"));
    // The text for hours with breaks repeats the one from buildWorkingDayPage(), and so does the
    // title; change them in both places, or the wording will differ after the first switch.
    LineEdit1->setToolTip(withoutBreaks ? tr("Trage hier die Arbeitszeit ohne Pausen als komma-Zahl ein! Die "
                                             "gesetzlichen Pausen werden abgezogen.")
                                        : tr("Trage hier die Arbeitszeit als komma-Zahl ein!"));
}
