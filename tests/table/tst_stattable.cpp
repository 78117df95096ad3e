#include "ChangeJournal.h"
#include "DayLog.h"
#include "FileBytes.h"
#include "FileDialog.h"
#include "JournalLine.h"
#include "MessageBoxRecorder.h"
#include "OutputFile.h"
#include "ReasonRecorder.h"
#include "SmallDisk.h"
#include "StatTable.h"

#include "overtimeNegativeIcon.xpm"
#include "overtimePositiveIcon.xpm"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
// The overtime fields fit a daily target of 7:30: 08:00 to 16:45:10 is 8:45, hence +1:15, and
// 08:10 to 15:10 is 7:00, hence -0:30. The last record has an empty description and so ends in a
// separator.
const QByteArray threeDays = "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...\n"
                             "15.10.2004 (Fr);08:10:00;15:10:00;-0:30;Meeting\n"
                             "18.10.2004 (Mo);07:50:00;17:50:00;+2:30;\n";
const QByteArray fourthDay = "19.10.2004 (Di);08:00:00;16:00:00;+0:30;Nachgetragen\n";

// TableMain exists only once the window's contents are built, by ensureBuilt(), by showing it or
// by a load. Called earlier, this has no view to ask.
QAbstractItemModel* model(const StatTable& table)
{
    return table.TableMain->model();
}

QString cell(const StatTable& table, int row, int column)
{
    return model(table)->index(row, column).data().toString();
}

// Gives each row as its cells joined with bars, whatever separator the file uses. An empty row of
// five cells therefore reads "||||".
QStringList rowTexts(const StatTable& table)
{
    QStringList rows;
    for (int row = 0; row < model(table)->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < model(table)->columnCount(); ++column)
            fields << cell(table, row, column);
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Rows and columns are inclusive at both ends, and an earlier selection is replaced.
void select(StatTable& table, int top, int left, int bottom, int right)
{
    const QItemSelection range(model(table)->index(top, left), model(table)->index(bottom, right));
    table.TableMain->selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
}

// Goes straight to the model, past the editor and its delegate. A refused change marks the test as
// failed but returns only from this helper.
void edit(StatTable& table, int row, int column, const QString& text)
{
    QVERIFY(model(table)->setData(model(table)->index(row, column), text));
}

// As the user does: the cell's editor opened, its text replaced by typing, Enter.
void typeInto(StatTable& table, int row, int column, const QString& text)
{
    const QModelIndex index = model(table)->index(row, column);
    table.TableMain->setCurrentIndex(index);
    table.TableMain->edit(index);
    // The editor of an earlier cell may linger until it is deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // findChild returns just one match. With the editor of an earlier cell still alive, the keys
    // below could go to the wrong one.
    auto* editor = table.TableMain->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // With everything selected, the first key replaces the old text instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text on its next turn of the event loop.
    QCoreApplication::sendPostedEvents();
}

// Answers the file dialogs while it lives.
class FileDialogAnswer {
public:
    // From here on each request for a file name gets the same name, and the kind of dialog is
    // noted. An empty name plays the user who cancels.
    explicit FileDialogAnswer(const QString& name)
    {
        FileDialog::setHandler([this, name](FileDialog::Kind kind) {
            kinds << kind;
            return name;
        });
    }
    // Takes the handler away, since it holds a pointer to this object. Whichever handler is set at
    // that moment goes, so the answers have to live one after the other or be nested.
    ~FileDialogAnswer() { FileDialog::setHandler({}); }
    // A copy would clear the handler at its own end while the first object still expects to
    // answer, and the handler would go on filling only the first one's list.
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;

    // The kinds in the order asked, which lets a test tell an open dialog from a save dialog and
    // see that it came once.
    QList<FileDialog::Kind> kinds;
};
} // namespace

class TestStatTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void construction();
    void gridCells_data();
    void gridCells();
    void buttons_data();
    void buttons();
    void loadShowsRecordsAndOneEmptyRow();
    void loadFailureKeepsTable_data();
    void loadFailureKeepsTable();
    void reloadDiscardsEditsAndOldRows();
    void hostileLogFilesAreRefused_data();
    void hostileLogFilesAreRefused();
    void overtimeIcons_data();
    void overtimeIcons();
    void sumOnLoadRemovalAndRecalcOnly();
    void sumBeyondThirtyTwoBits();
    void correctedTimeRecomputesTheDay();
    void overtimeSetByHandIsKept();
    void unreadableTimeKeepsTheOvertime();
    void insertEmptyRow_data();
    void insertEmptyRow();
    void removeSelectedRows();
    void okSavesThreeDaysAndTheEmptyRow();
    void blankRowDoesNotGrowTheLog_data();
    void blankRowDoesNotGrowTheLog();
    void savedRowsKeepEmptyCells();
    void tableWithoutRowsSavesEmptyFile();
    void quotedFieldsRoundTrip();
    void emptySeparatorRoundTrip();
    void okWithoutFileName();
    void failedSaveKeepsOldFileAndDialog_data();
    void failedSaveKeepsOldFileAndDialog();
    void okOnFullDiskKeepsOldFile_data();
    void okOnFullDiskKeepsOldFile();
    void appendedRecordsAreKept();
    void changedFileAsksBeforeOverwriting_data();
    void changedFileAsksBeforeOverwriting();
    void cancelWritesNothing();
    void saveTableAsKeepsFileName();
    void saveTableAsFailure();
    void saveTableAsCancelled();
    void saveTableAsReplacesNothingElse_data();
    void saveTableAsReplacesNothingElse();
    void openNewInstance();
    void openNewInstanceFailure();
    void saveTableAsReplacesNoLinkSwappedIn();
    void secondTableGuardsTheConfiguredLog_data();
    void secondTableGuardsTheConfiguredLog();
    void movingRowHeaderMovesRecord();
    void cellsTakeOnlyLatin1_data();
    void cellsTakeOnlyLatin1();
    void tabReachesEveryControl();
    void rowsEditedFromTheKeyboard();
    void oldSplitDaysAreOfferedForCorrection_data();
    void oldSplitDaysAreOfferedForCorrection();
    void saveJournalsTheEditAndTooltipsTellTheHistory();

private:
    QString path(const QString& name) const { return dir->filePath(name); }
    // A table loaded from times.csv holding the given content.
    std::unique_ptr<StatTable> loadedTable(const QByteArray& content, const QString& separator = QStringLiteral(";"));

    std::unique_ptr<QTemporaryDir> dir;
    // The records here are of 2004: every save touches the past and asks for a reason.
    ReasonRecorder reasons;
};

// The directory is new for each data row. The reason recorder is a member and outlives the tests,
// so its questions and its answer are set back here.
void TestStatTable::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY2(dir->isValid(), qPrintable(dir->errorString()));
    reasons.questions.clear();
    // An empty reason is still an answer and lets the save go on. Only an answer that has been
    // reset stands for a cancelled question.
    reasons.answer = QString();
}

// Returns null on failure because the checking macros leave with a plain return, which a function
// with a result cannot use. Callers therefore test the pointer before they go on. Name and
// separator have to be set before the load, which uses both.
std::unique_ptr<StatTable> TestStatTable::loadedTable(const QByteArray& content, const QString& separator)
{
    auto table = std::make_unique<StatTable>(nullptr, QStringLiteral("table"));
    if (!writeBytes(path("times.csv"), content))
        return nullptr;
    table->setFileName(path("times.csv"));
    table->setSeparator(separator);
    if (!table->loadFromFile())
        return nullptr;
    table->show();
    return table;
}

void TestStatTable::construction()
{
    StatTable unnamed;
    QCOMPARE(unnamed.objectName(), "StatTable");
    QVERIFY(!unnamed.isModal());
    StatTable table(nullptr, "table", true);
    QCOMPARE(table.objectName(), "table");
    QVERIFY(table.isModal());
    QCOMPARE(table.size(), QSize(596, 480));
    QCOMPARE(table.windowTitle(), QString::fromUtf8("Übersicht"));
    // The contents come with the first use, once.
    QVERIFY(table.findChildren<QWidget*>().isEmpty());
    // Building is put off until it is needed. The counts before and after show() must agree, or
    // the controls would have been created twice.
    table.ensureBuilt();
    const qsizetype built = table.findChildren<QWidget*>().size();
    table.show();
    QCOMPARE(table.findChildren<QWidget*>().size(), built);

    QCOMPARE(table.TableMain->objectName(), "TableMain");
    // A table that has loaded nothing still offers one empty row to type into.
    QCOMPARE(model(table)->rowCount(), 1);
    QCOMPARE(model(table)->columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < 5; ++column)
        headers << model(table)->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QString::fromUtf8("Tag|Kommt-Zeit|Geht-Zeit|Überstunden|Job-Beschreibung").split('|'));
    QVERIFY(table.TableMain->horizontalHeader()->sectionsMovable());
    QVERIFY(table.TableMain->verticalHeader()->sectionsMovable());
    QCOMPARE(table.TableMain->selectionMode(), QAbstractItemView::ContiguousSelection);
    QVERIFY(model(table)->flags(model(table)->index(0, 0)) & Qt::ItemIsEditable);

    QCOMPARE(table.Frame3->frameShape(), QFrame::Box);
    QCOMPARE(table.Frame3->frameShadow(), QFrame::Sunken);
    QCOMPARE(table.TextLabel2->text(), QString::fromUtf8("Überstunden gesamt:"));
    QCOMPARE(table.TextLabel2->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(table.TextLabel2->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(table.LineEditOverTimes->isReadOnly());
    QVERIFY(table.LineEditOverTimes->text().isEmpty());
    QCOMPARE(table.LineEditOverTimes->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(table.PushButtonOK->text(), "OK");
    QCOMPARE(table.PushButtonCancel->text(), "Abbrechen");
    QVERIFY(table.PushButtonOK->autoDefault());
    QCOMPARE(table.PushButtonOK->minimumWidth(), 100);
    QCOMPARE(table.PushButtonCancel->minimumWidth(), 100);

    auto* grid = qobject_cast<QGridLayout*>(table.layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(grid->spacing(), 6);
    // Column 0 of the sum row and column 1 of the button row stay free. The spacer in column 0 of
    // the button row expands and pushes OK and Abbrechen to the right.
    QVERIFY(!grid->itemAtPosition(1, 0));
    QVERIFY(!grid->itemAtPosition(3, 1));
    QVERIFY(grid->itemAtPosition(3, 0) && grid->itemAtPosition(3, 0)->spacerItem());
    QCOMPARE(grid->itemAtPosition(3, 0)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    auto* frameGrid = qobject_cast<QGridLayout*>(table.Frame3->layout());
    QVERIFY(frameGrid);
    QCOMPARE(frameGrid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(frameGrid->spacing(), 6);
}

// Each row names a control, whether it sits in the frame or directly in the window, and its cell.
// Row and column count within the parent's own grid, so (0, 0) occurs for the table and again for
// the first button of the frame.
void TestStatTable::gridCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inFrame");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columnSpan");

    QTest::newRow("TableMain") << "TableMain" << false << 0 << 0 << 4;
    QTest::newRow("TextLabel2") << "TextLabel2" << false << 1 << 1 << 1;
    QTest::newRow("LineEditOverTimes") << "LineEditOverTimes" << false << 1 << 2 << 1;
    QTest::newRow("ButtonRecalc") << "ButtonRecalc" << false << 1 << 3 << 1;
    QTest::newRow("Frame3") << "Frame3" << false << 2 << 0 << 4;
    QTest::newRow("PushButtonOK") << "PushButtonOK" << false << 3 << 2 << 1;
    QTest::newRow("PushButtonCancel") << "PushButtonCancel" << false << 3 << 3 << 1;
    QTest::newRow("PushButton9") << "PushButton9" << true << 0 << 0 << 1;
    QTest::newRow("PushButton10") << "PushButton10" << true << 0 << 1 << 1;
    QTest::newRow("PushButtonOpenFile") << "PushButtonOpenFile" << true << 0 << 2 << 1;
    QTest::newRow("PushButtonSaveFile") << "PushButtonSaveFile" << true << 0 << 3 << 1;
}

void TestStatTable::gridCells()
{
    QFETCH(QString, name);
    QFETCH(bool, inFrame);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columnSpan);
    StatTable table;
    table.ensureBuilt();
    auto* widget = table.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), inFrame ? table.Frame3 : static_cast<QWidget*>(&table));
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    QVERIFY(grid);
    // indexOf gives -1 for a widget that the layout does not manage, and getItemPosition would
    // then leave the starting values as they are.
    const int index = grid->indexOf(widget);
    QVERIFY(index >= 0);
    int r = -1, c = -1, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(index, &r, &c, &rowSpan, &colSpan);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(rowSpan, 1);
    QCOMPARE(colSpan, columnSpan);
}

void TestStatTable::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QSize>("iconSize");

    QTest::newRow("delete") << "PushButton9" << QString::fromUtf8("Selektierte Zeilen löschen") << QSize(16, 16);
    QTest::newRow("insert") << "PushButton10" << QString::fromUtf8("Leere Zeile einfügen") << QSize(16, 16);
    QTest::newRow("open") << "PushButtonOpenFile" << QString::fromUtf8("Andere Protokolldatei öffnen") << QSize(18, 18);
    QTest::newRow("save") << "PushButtonSaveFile"
                          << "Tabelle speichern in einer Datei" << QSize(18, 18);
    QTest::newRow("recalc") << "ButtonRecalc"
                            << "Neu berechnen" << QSize(18, 18);
    // The invalid size marks a button with text only; the icon checks are skipped for it.
    QTest::newRow("ok") << "PushButtonOK" << QString::fromUtf8("Änderungen speichern") << QSize();
    QTest::newRow("cancel") << "PushButtonCancel" << QString::fromUtf8("Änderungen nicht speichern") << QSize();
}

void TestStatTable::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    QFETCH(QSize, iconSize);
    StatTable table;
    table.ensureBuilt();
    auto* button = table.findChild<QAbstractButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    if (iconSize.isValid()) {
        QVERIFY(qobject_cast<QToolButton*>(button));
        QVERIFY(!button->icon().isNull());
        // Exactly one size is expected, so the icon is drawn from its own pixels when the button
        // asks for that same size.
        QCOMPARE(button->icon().availableSizes(), QList<QSize>{iconSize});
        QCOMPARE(button->iconSize(), iconSize);
    }
}

void TestStatTable::loadShowsRecordsAndOneEmptyRow()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    QCOMPARE(rowTexts(*table), (QStringList{"14.10.2004 (Do)|08:00:00|16:45:10|+1:15|Schwer gearbeitet...",
                                            "15.10.2004 (Fr)|08:10:00|15:10:00|-0:30|Meeting",
                                            "18.10.2004 (Mo)|07:50:00|17:50:00|+2:30|", "||||"}));
    // 75 - 30 + 150 = 195 minutes, which is 3:15. The empty row adds nothing.
    QCOMPARE(table->LineEditOverTimes->text(), "3:15");
    // The description column has to be wider than its longest text here, otherwise the view would
    // cut the text short.
    QVERIFY(table->TableMain->columnWidth(4) >
            table->TableMain->fontMetrics().horizontalAdvance("Schwer gearbeitet..."));
}

// The word "empty" is handed over as it stands, being the name a table has before one is set. The
// other names are resolved inside the temporary directory, so "." is that directory itself.
void TestStatTable::loadFailureKeepsTable_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no file declared") << "empty";
    QTest::newRow("missing file") << "missing.csv";
    QTest::newRow("directory") << ".";
}

void TestStatTable::loadFailureKeepsTable()
{
    QFETCH(QString, fileName);
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    const QStringList before = rowTexts(*table);
    table->setFileName(fileName == "empty" ? fileName : path(fileName));
    // Apart from silencing the message, this requires it: Qt Test fails the row if the text does
    // not appear.
    QTest::ignoreMessage(QtDebugMsg, "Internal Error - no file name declared");
    QVERIFY(!table->loadFromFile());
    QCOMPARE(rowTexts(*table), before);
    QVERIFY(table->isVisible());
}

void TestStatTable::hostileLogFilesAreRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("endless device") << "zero"
                                    << "keine gewöhnliche Datei";
    QTest::newRow("FIFO without writer") << "fifo"
                                         << "keine gewöhnliche Datei";
    QTest::newRow("above a gigabyte") << "large"
                                      << "größer als 1024 MB";
}

void TestStatTable::hostileLogFilesAreRefused()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // The test's own node with the numbers of /dev/zero: a regression must not reach the machine's /dev.
    QCOMPARE(::mknod(QFile::encodeName(path("zero")).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
    // Opening this pipe for reading would wait for a writer that does not come, so a load that
    // opens first and checks later would hang here.
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    // Sparse: takes no room on the disk.
    QFile large(path("large"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused.
    QVERIFY(large.resize(LogFile::maxSize + 1));
    large.close();
    // The table is given a symbolic link and not the node itself, so the check has to look at what
    // the link leads to.
    QVERIFY(QFile::link(QDir::isAbsolutePath(target) ? target : path(target), path("times.csv")));

    StatTable table;
    table.setFileName(path("times.csv"));
    MessageBoxRecorder boxes;
    QTest::ignoreMessage(QtDebugMsg, "Internal Error - no file name declared");
    QVERIFY(!table.loadFromFile());
    // The refusal is remembered apart from the failed load, and the save further down has to
    // respect it.
    QVERIFY(table.fileRefused());
    QCOMPARE(boxes.captions(), QStringList{"Protokolldatei nicht geöffnet"});
    QVERIFY2(boxes.requests.first().text.contains(reason), qPrintable(boxes.requests.first().text));
    QCOMPARE(rowTexts(table), QStringList{"||||"});

    // OK on the refused file replaces nothing: the node, the pipe and the large file stay what they are.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path("times.csv")).constData(), &before), 0);
    // The result is not looked at; what counts is that the file behind the link is the same
    // afterwards.
    table.saveToFile();
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path("times.csv")).constData(), &after), 0);
    // stat follows the link. An equal inode means that the target was not swapped for a new file,
    // and an equal mode means that it is still a device, a pipe or a regular file. The last check
    // covers the link itself, which a rename onto times.csv would have replaced.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(QFileInfo(path("times.csv")).isSymLink());
}

void TestStatTable::reloadDiscardsEditsAndOldRows()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    edit(*table, 0, 4, "geändert");
    QVERIFY(table->loadFromFile());
    QCOMPARE(cell(*table, 0, 4), "Schwer gearbeitet...");

    // An emptied file must clear the rows of the previous load and leave the one empty row and a
    // sum of 0:00.
    QVERIFY(writeBytes(path("times.csv"), ""));
    QVERIFY(table->loadFromFile());
    QCOMPARE(rowTexts(*table), QStringList{"||||"});
    QCOMPARE(table->LineEditOverTimes->text(), "0:00");
}

void TestStatTable::overtimeIcons_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("icon"); // 0 none, -1 negative, 1 positive

    QTest::newRow("negative") << QByteArray("01.02.2004;08:00;16:00;-0:15;x") << -1;
    // The sign in the text decides, not the number: as minutes, -0:00 and 0:00 would be equal and
    // get the same icon.
    QTest::newRow("negative zero") << QByteArray("01.02.2004;08:00;16:00;-0:00;x") << -1;
    QTest::newRow("positive") << QByteArray("01.02.2004;08:00;16:00;+0:15;x") << 1;
    QTest::newRow("zero") << QByteArray("01.02.2004;08:00;16:00;0:00;x") << 1;
    // A field that is there but empty or unreadable counts as not negative. Only a record that
    // ends before the overtime field, as in the last row, gets no icon.
    QTest::newRow("empty field") << QByteArray("01.02.2004;08:00;16:00;;x") << 1;
    QTest::newRow("no time") << QByteArray("01.02.2004;08:00;16:00;abc") << 1;
    QTest::newRow("no overtime field") << QByteArray("01.02.2004;08:00;16:00") << 0;
}

void TestStatTable::overtimeIcons()
{
    QFETCH(QByteArray, line);
    QFETCH(int, icon);
    auto table = loadedTable(line + '\n');
    QVERIFY(table);
    const QVariant decoration = model(*table)->index(0, 3).data(Qt::DecorationRole);
    if (icon == 0) {
        QVERIFY(!decoration.isValid());
        return;
    }
    // Pixmaps are compared as images, because two pixmaps with the same content are still separate
    // objects.
    const QImage expected = QPixmap(icon < 0 ? overtimeNegativeIcon_xpm : overtimePositiveIcon_xpm).toImage();
    QCOMPARE(decoration.value<QPixmap>().toImage(), expected);
    // The icon stays what it was at load time, and the empty row has none.
    edit(*table, 0, 3, icon < 0 ? "+1:00" : "-1:00");
    QCOMPARE(model(*table)->index(0, 3).data(Qt::DecorationRole).value<QPixmap>().toImage(), expected);
    QVERIFY(!model(*table)->index(1, 3).data(Qt::DecorationRole).isValid());
}

void TestStatTable::sumOnLoadRemovalAndRecalcOnly()
{
    auto table = loadedTable("01.10.2004 (Fr);08:00:00;16:00:00;+0:30;a\n"
                             "04.10.2004 (Mo);08:00:00;15:00:00;-1:15;b\n"
                             "05.10.2004 (Di);08:00:00;18:00:00;+2:00;c\n");
    QVERIFY(table);
    // 30 - 75 + 120 = 75 minutes.
    QCOMPARE(table->LineEditOverTimes->text(), "1:15");

    edit(*table, 0, 3, "+5:00");
    table->PushButton10->click();
    // Neither the change of an overtime cell nor the inserted row refreshes the sum; it waits for
    // the button below.
    QCOMPARE(table->LineEditOverTimes->text(), "1:15");

    table->ButtonRecalc->click();
    // 300 - 75 + 120 = 345 minutes, which is 5:45.
    QCOMPARE(table->LineEditOverTimes->text(), "5:45");

    select(*table, 2, 3, 2, 3);
    table->PushButton9->click();
    // Removing the third record takes its 120 minutes off at once, without the button: 345 - 120 =
    // 225.
    QCOMPARE(table->LineEditOverTimes->text(), "3:45");
}

void TestStatTable::sumBeyondThirtyTwoBits()
{
    auto table = loadedTable("01.10.2004 (Fr);08:00:00;16:00:00;+20000000:00;a\n"
                             "02.10.2004 (Sa);08:00:00;16:00:00;+20000000:00;a\n"
                             "03.10.2004 (So);08:00:00;16:00:00;+20000000:01;a\n");
    QVERIFY(table);
    // Each record holds 1,200,000,000 minutes. Two of them already exceed 2,147,483,647, the
    // largest signed 32-bit number, so the sum needs a wider type. The single minute at the end
    // would also show a loss of precision.
    QCOMPARE(table->LineEditOverTimes->text(), "60000000:01");
}

void TestStatTable::correctedTimeRecomputesTheDay()
{
    auto table = loadedTable("01.10.2004 (Fr);08:00:00;16:00:00;+0:30;a\n"
                             "04.10.2004 (Mo);08:00:01;12:01:00;-3:29;Vormittag\n"
                             "04.10.2004 (Mo);12:30:00;13:00:00;+0:30;Mittag\n"
                             "05.10.2004 (Di);08:00:00;18:00:00;+2:30;c\n");
    QVERIFY(table);
    // 30 - 209 + 30 + 150 = 1 minute. The target of 7:30 is taken off the first record of a day
    // only; the second one on 04.10. counts its half hour in full.
    QCOMPARE(table->LineEditOverTimes->text(), "0:01");
    typeInto(*table, 1, 1, "07:45:00");
    // Shown before OK: the day's records, the sum and what became of the day.
    QCOMPARE(cell(*table, 1, 3), "-3:14");
    QCOMPARE(cell(*table, 2, 3), "+0:30");
    QCOMPARE(table->LineEditOverTimes->text(), "0:16");
    auto* status = table->findChild<QLabel*>(QStringLiteral("CorrectionStatus"));
    QVERIFY(status->isVisible());
    // The status speaks of the whole day, not of the record: -3:29 + 0:30 = -2:59 before and -3:14
    // + 0:30 = -2:44 now.
    QCOMPARE(status->text(), "04.10.2004: Überstunden vorher -2:59, jetzt -2:44");
    typeInto(*table, 2, 2, "13:30:00");
    QCOMPARE(cell(*table, 2, 3), "+1:00");
    // The second record grows from 0:30 to 1:00, so the sum rises from 16 to 46 minutes, again
    // without a click on recalculate.
    QCOMPARE(table->LineEditOverTimes->text(), "0:46");
    table->PushButtonOK->click();
    // Both records of the corrected day reach the file, the neighbouring days keep their bytes,
    // and the empty row follows as four separators.
    QCOMPARE(readBytes(path("times.csv")), "01.10.2004 (Fr);08:00:00;16:00:00;+0:30;a\n"
                                           "04.10.2004 (Mo);07:45:00;12:01:00;-3:14;Vormittag\n"
                                           "04.10.2004 (Mo);12:30:00;13:30:00;+1:00;Mittag\n"
                                           "05.10.2004 (Di);08:00:00;18:00:00;+2:30;c\n;;;;\n");
}

void TestStatTable::overtimeSetByHandIsKept()
{
    auto table = loadedTable("04.10.2004 (Mo);08:00:00;12:00:00;-3:30;Vormittag\n"
                             "04.10.2004 (Mo);12:30:00;16:30:00;+4:00;Nachmittag\n"
                             "05.10.2004 (Di);08:00:00;12:00:00;-3:30;c\n");
    QVERIFY(table);
    // Typing into the overtime cell itself takes the day out of the computation, and the order
    // matters: the changed time comes second and would otherwise set +4:30.
    typeInto(*table, 1, 3, "+5:00");
    typeInto(*table, 1, 2, "17:00:00");
    QCOMPARE(cell(*table, 0, 3), "-3:30");
    QCOMPARE(cell(*table, 1, 3), "+5:00");
    // The day stays at -3:30 + 5:00 = +1:30.
    QCOMPARE(table->findChild<QLabel*>(QStringLiteral("CorrectionStatus"))->text(),
             "04.10.2004: Überstunden von Hand gesetzt, bleiben +1:30");
    // The mark belongs to the day, so the first record carries the tooltip too although only the
    // second one was edited.
    const QModelIndex handSet = model(*table)->index(0, 3);
    QVERIFY(handSet.data(Qt::ToolTipRole).toString().contains("von Hand gesetzt"));
    // Other days are still computed.
    QVERIFY(model(*table)->index(2, 3).data(Qt::ToolTipRole).isNull());
    typeInto(*table, 2, 2, "12:30:00");
    // 08:00 to 12:30 is 4:30, less 7:30 gives -3:00.
    QCOMPARE(cell(*table, 2, 3), "-3:00");
}

void TestStatTable::unreadableTimeKeepsTheOvertime()
{
    auto table = loadedTable("04.10.2004 (Mo);08:00:00;12:00:00;-3:30;Vormittag\n"
                             "04.10.2004 (Mo);12:30:00;16:30:00;+4:00;Nachmittag\n");
    QVERIFY(table);
    // A dot instead of colons does not make a time. The text stays as typed so that the user can
    // mend it, and the cell is marked with a tooltip and a colour of its own.
    typeInto(*table, 1, 2, "16.45");
    QCOMPARE(cell(*table, 1, 2), "16.45");
    QCOMPARE(cell(*table, 1, 3), "+4:00");
    QVERIFY(model(*table)->index(1, 2).data(Qt::ToolTipRole).toString().contains("nicht lesbar"));
    QVERIFY(model(*table)->index(1, 2).data(Qt::ForegroundRole).isValid());
    // The day keeps its old total, -3:30 + 4:00 = +0:30.
    QCOMPARE(table->findChild<QLabel*>(QStringLiteral("CorrectionStatus"))->text(),
             "04.10.2004: Zeit nicht lesbar, Überstunden bleiben +0:30");
    // Another record of that day does not make it computable either.
    typeInto(*table, 0, 1, "07:00:00");
    // Arriving at 07:00 would give -2:30, but the day holds an unreadable time and none of its
    // shares may move.
    QCOMPARE(cell(*table, 0, 3), "-3:30");
    // Readable again, the day gets its shares.
    typeInto(*table, 1, 2, "16:45:00");
    // Both pending changes take effect together: 07:00 to 12:00 less 7:30 is -2:30, and 12:30 to
    // 16:45 is +4:15.
    QCOMPARE(cell(*table, 0, 3), "-2:30");
    QCOMPARE(cell(*table, 1, 3), "+4:15");
}

void TestStatTable::insertEmptyRow_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("rows");

    // The cell selected is in the third row, so the new row goes in before the third record.
    // Without a selection it is added at the end, beside the empty row that is already there.
    QTest::newRow("above the selection") << true << QStringList{"01|a", "02|b", "|", "03|c", "|"};
    QTest::newRow("at the end without selection") << false << QStringList{"01|a", "02|b", "03|c", "|", "|"};
}

void TestStatTable::insertEmptyRow()
{
    QFETCH(bool, selected);
    QFETCH(QStringList, rows);
    // These records have only two fields. The save below fills them up to five, so 01.02.2004;a
    // becomes 01.02.2004;a;;; in the file.
    auto table = loadedTable("01.02.2004;a\n02.02.2004;b\n03.02.2004;c\n");
    QVERIFY(table);
    if (selected)
        select(*table, 2, 1, 2, 1);
    else
        table->TableMain->clearSelection();
    table->PushButton10->click();
    QStringList shown;
    for (int row = 0; row < model(*table)->rowCount(); ++row)
        shown << cell(*table, row, 0).left(2) + '|' + cell(*table, row, 1);
    QCOMPARE(shown, rows);

    QVERIFY(table->saveToFile());
    const QByteArray expected = selected ? "01.02.2004;a;;;\n02.02.2004;b;;;\n;;;;\n03.02.2004;c;;;\n;;;;\n"
                                         : "01.02.2004;a;;;\n02.02.2004;b;;;\n03.02.2004;c;;;\n;;;;\n;;;;\n";
    QCOMPARE(readBytes(path("times.csv")), expected);
}

void TestStatTable::removeSelectedRows()
{
    auto table = loadedTable("01.02.2004;08:00;16:00;+1:00;a\n"
                             "02.02.2004;08:00;16:00;+2:00;b\n"
                             "03.02.2004;08:00;16:00;+3:00;c\n"
                             "04.02.2004;08:00;16:00;+4:00;d\n"
                             "05.02.2004;08:00;16:00;+5:00;e\n");
    QVERIFY(table);
    table->TableMain->clearSelection();
    table->PushButton9->click();
    // With nothing selected the button removes nothing: five records and the empty row remain.
    QCOMPARE(model(*table)->rowCount(), 6);

    // One cell in each of the second to fourth rows removes those whole rows.
    select(*table, 1, 2, 3, 2);
    table->PushButton9->click();
    QCOMPARE(rowTexts(*table),
             (QStringList{"01.02.2004|08:00|16:00|+1:00|a", "05.02.2004|08:00|16:00|+5:00|e", "||||"}));
    // Only 1:00 and 5:00 are left of the five records.
    QCOMPARE(table->LineEditOverTimes->text(), "6:00");
}

void TestStatTable::okSavesThreeDaysAndTheEmptyRow()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    table->PushButtonOK->click();
    QVERIFY(!table->isVisible());
    // The empty last row is saved like the others, as four separators.
    QCOMPARE(readBytes(path("times.csv")), threeDays + ";;;;\n");

    QVERIFY(table->loadFromFile());
    // The separators written by the save must not come back as a record with another empty row
    // behind it, which would make five rows.
    QCOMPARE(model(*table)->rowCount(), 4);
    QCOMPARE(cell(*table, 2, 0), "18.10.2004 (Mo)");
    QCOMPARE(cell(*table, 3, 0), "");
}

// Separators of several characters, some with spaces or tabs at their edges. A load that trims the
// line before splitting would no longer recognise the blank row.
void TestStatTable::blankRowDoesNotGrowTheLog_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("semicolon") << ";";
    QTest::newRow("comma and space") << ", ";
    QTest::newRow("bar between spaces") << " | ";
    QTest::newRow("long") << "\t<->\t";
}

void TestStatTable::blankRowDoesNotGrowTheLog()
{
    QFETCH(QString, separator);
    // The semicolon occurs in these records only as the separator, so replacing it throughout
    // gives the same records in the other notation.
    const QByteArray records = QByteArray(threeDays).replace(";", separator.toLatin1());
    const QByteArray blankRow = separator.repeated(4).toLatin1() + "\n"; // five empty fields
    auto table = loadedTable(records, separator);
    QVERIFY(table);
    // Each save writes the table's empty last row; each load must not take it for a record.
    for (int save = 0; save < 3; ++save) {
        QCOMPARE(model(*table)->rowCount(), 4);
        QVERIFY(table->saveToFile());
        // The same bytes after each of the three rounds; a blank row taken for a record would add
        // a line per round.
        QCOMPARE(readBytes(path("times.csv")), records + blankRow);
        QVERIFY(table->loadFromFile());
    }
}

void TestStatTable::savedRowsKeepEmptyCells()
{
    // An empty file loads as the single empty row, which the edits below turn into a record.
    auto table = loadedTable("");
    QVERIFY(table);
    edit(*table, 0, 0, "01.02.2004");
    edit(*table, 0, 1, "08:00:00");
    edit(*table, 0, 2, "16:00:00");
    QTest::ignoreMessage(QtDebugMsg, "-->01.02.2004;08:00:00;16:00:00;;\n");
    QVERIFY(table->saveToFile());
    // The overtime and description left blank still get their separators, so the record has five
    // fields. No further empty row is added, since the table had only this one.
    QCOMPARE(readBytes(path("times.csv")), "01.02.2004;08:00:00;16:00:00;;\n");
}

void TestStatTable::tableWithoutRowsSavesEmptyFile()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    // The range includes the empty row, so the table ends up with no rows at all and has nothing
    // to write, not even separators.
    select(*table, 0, 0, 3, 4);
    table->PushButton9->click();
    QCOMPARE(model(*table)->rowCount(), 0);
    QCOMPARE(table->LineEditOverTimes->text(), "0:00");
    QVERIFY(table->saveToFile());
    QCOMPARE(readBytes(path("times.csv")), QByteArray());
}

void TestStatTable::quotedFieldsRoundTrip()
{
    // Quotes inside a quoted field are doubled, and the separator inside it does not split. Saving
    // has to give back the same bytes.
    const QByteArray quoted = "01.02.2004;08:00:00;16:00:00;+0:30;\"Kunde; \"\"Projekt\"\"\"\n";
    auto table = loadedTable(quoted);
    QVERIFY(table);
    QCOMPARE(cell(*table, 0, 4), "Kunde; \"Projekt\"");
    // A line break typed into a cell would split the record in the file. It is written as a space,
    // so a record stays one line.
    edit(*table, 1, 4, "Zwei\nZeilen; getrennt");
    QVERIFY(table->saveToFile());
    QCOMPARE(readBytes(path("times.csv")), quoted + ";;;;\"Zwei Zeilen; getrennt\"\n");
    QVERIFY(table->loadFromFile());
    QCOMPARE(cell(*table, 1, 4), "Zwei Zeilen; getrennt");
}

void TestStatTable::emptySeparatorRoundTrip()
{
    const QByteArray joined = "14.10.2004 (Do)08:00:0016:45:10+1:15Schwer gearbeitet...\n";
    auto table = loadedTable(joined, QString());
    QVERIFY(table);
    // With no separator there is nothing to split at: the whole line lands in the first cell and
    // the other four stay empty.
    QCOMPARE(rowTexts(*table), (QStringList{QString(joined).trimmed() + "||||", "||||"}));
    QVERIFY(table->saveToFile());
    // The cells are joined with nothing between them, so the empty row becomes a bare line end.
    QCOMPARE(readBytes(path("times.csv")), joined + "\n");
}

void TestStatTable::okWithoutFileName()
{
    MessageBoxRecorder boxes;
    StatTable table;
    table.show();
    QTest::ignoreMessage(QtDebugMsg, "Internal Error - can't open file to write.");
    table.PushButtonOK->click();
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().icon, MessageBox::Icon::Warning);
    QCOMPARE(boxes.requests.first().parent, &table);
    // Without a name set, the caption shows the placeholder "empty".
    QCOMPARE(boxes.requests.first().caption, "Dateisystem Fehler! empty");
    QCOMPARE(boxes.requests.first().text, QString::fromUtf8("Kann Datei nicht Öffnen/schreiben!"));
    QCOMPARE(boxes.requests.first().buttons, QStringList{"OK"});
    QVERIFY(table.isVisible());
    // The placeholder must not be used as a file name in the working directory.
    QVERIFY(!QFile::exists("empty"));
}

void TestStatTable::failedSaveKeepsOldFileAndDialog_data()
{
    QTest::addColumn<QString>("name");
    // Tells whether the failing save gets past opening its output. Where it does not, a debug
    // message is expected as well as the message box.
    QTest::addColumn<bool>("opens");

    QTest::newRow("missing directory") << "missing/times.csv" << false;
    QTest::newRow("directory") << "sub" << false;
    // The file system refuses the name once the new content is moved into place.
    QTest::newRow("name at the length limit") << QString(250, 'n') << true;
}

void TestStatTable::failedSaveKeepsOldFileAndDialog()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QVERIFY(QDir().mkpath(path("sub")));
    // This fails for the missing directory and for the path that is a directory. Those two rows
    // then have no old content to load or to compare.
    const bool existing = writeBytes(path(name), threeDays);
    StatTable table;
    table.setFileName(path(name));
    if (existing)
        QVERIFY(table.loadFromFile());
    table.show();
    edit(table, 0, 4, "geändert");
    MessageBoxRecorder boxes;
    if (!opens)
        QTest::ignoreMessage(QtDebugMsg, "Internal Error - can't open file to write.");
    QVERIFY(!table.saveToFile());
    // One box for the failure, and the window stays open with the edit in it, so that the user can
    // still save elsewhere.
    QCOMPARE(boxes.captions(), QStringList{"Dateisystem Fehler! " + path(name)});
    QVERIFY(table.isVisible());
    QCOMPARE(cell(table, 0, 4), QString::fromUtf8("geändert"));
    if (existing)
        QCOMPARE(readBytes(path(name)), threeDays);
}

void TestStatTable::okOnFullDiskKeepsOldFile_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("freeSpace");
    QTest::newRow("30 records, no space") << 30 << qint64(0);
    QTest::newRow("150 records, 4 KiB free") << 150 << qint64(4096);
    QTest::newRow("1000 records, 16 KiB free") << 1000 << qint64(16384);
}

void TestStatTable::okOnFullDiskKeepsOldFile()
{
    QFETCH(int, records);
    QFETCH(qint64, freeSpace);
    // A disk of its own can be filled up without touching the one that holds the other tests'
    // files.
    SmallDisk disk(QStringLiteral("size=512k"));
    if (!disk.mounted())
        QSKIP("Mounting a small tmpfs is not allowed here; the full-disk cases need root.");
    const QString log = disk.filePath(QStringLiteral("times.csv"));
    QByteArray content;
    // Three records are added at a time, so the count can end slightly above the number asked for:
    // 1002 for 1000.
    while (LogFile::recordCount(content) < records)
        content += threeDays;
    QVERIFY(writeBytes(log, content));
    StatTable table;
    table.setFileName(log);
    QVERIFY(table.loadFromFile());
    table.show();
    edit(table, 0, 4, "geändert");
    // Filled only now, after the log is written and loaded. The save is the first to meet the lack
    // of space.
    QVERIFY(disk.leaveFree(freeSpace));

    MessageBoxRecorder boxes;
    table.PushButtonOK->click();
    QCOMPARE(boxes.captions(), QStringList{"Dateisystem Fehler! " + log});
    QVERIFY(table.isVisible());
    // The old log has to be whole, so the save must not cut it short before the new content is
    // known to fit.
    QCOMPARE(readBytes(log), content);
}

void TestStatTable::appendedRecordsAreKept()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    edit(*table, 0, 4, "Korrigiert");
    // Stands for another program that adds a record while the table is open.
    QFile log(path("times.csv"));
    QVERIFY(log.open(QIODevice::Append));
    QCOMPARE(log.write(fourthDay), fourthDay.size());
    log.close();

    MessageBoxRecorder boxes;
    table->PushButtonOK->click();
    QVERIFY(!table->isVisible());
    // The edited rows and the empty row come first, and the record found behind the loaded content
    // follows unchanged.
    QCOMPARE(readBytes(path("times.csv")), "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Korrigiert\n" +
                                               threeDays.mid(threeDays.indexOf('\n') + 1) + ";;;;\n" + fourthDay);
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.requests.first().icon, MessageBox::Icon::Information);
    QVERIFY2(boxes.requests.first().text.contains("(Anzahl: 1)"), qPrintable(boxes.requests.first().text));

    // A second save after a reload keeps no record twice.
    QVERIFY(table->loadFromFile());
    // Four records and one empty row. The blank line now standing in the middle of the file brings
    // no extra row.
    QCOMPARE(model(*table)->rowCount(), 5);
    QVERIFY(table->saveToFile());
    // The table knows of the added record after the reload, so the second save reports nothing
    // new.
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(readBytes(path("times.csv")).count(fourthDay), 1);
}

void TestStatTable::changedFileAsksBeforeOverwriting_data()
{
    // The number is the index of the button pressed: 0 overwrites, 1 cancels.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("overwrite") << 0 << true;
    QTest::newRow("cancel") << 1 << false;
}

void TestStatTable::changedFileAsksBeforeOverwriting()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    // The loaded content is no longer the beginning of the file, so nothing can be kept by
    // appending as in the test before. The user has to decide.
    const QByteArray changed = "ganz anderer Inhalt;;;;\n";
    QVERIFY(writeBytes(path("times.csv"), changed));

    MessageBoxRecorder boxes;
    boxes.answers << answer;
    QCOMPARE(table->saveToFile(), written);
    QCOMPARE(boxes.requests.size(), 1);
    const MessageBox::Request& question = boxes.requests.first();
    QCOMPARE(question.buttons, (QStringList{QString::fromUtf8("&Überschreiben"), "&Abbrechen"}));
    // Both Enter and Escape lead to cancel; overwriting takes a deliberate choice.
    QCOMPARE(question.defaultButton, 1);
    QCOMPARE(question.escapeButton, 1);
    QVERIFY(question.text.contains(path("times.csv")));
    QCOMPARE(readBytes(path("times.csv")), written ? threeDays + ";;;;\n" : changed);
    // A save that went through closes the window, while a cancelled one leaves it open with its
    // rows.
    QCOMPARE(table->isVisible(), !written);
}

void TestStatTable::cancelWritesNothing()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    edit(*table, 1, 4, "geändert");
    select(*table, 0, 0, 0, 0);
    table->PushButton9->click();
    table->PushButtonCancel->click();
    QVERIFY(!table->isVisible());
    QCOMPARE(readBytes(path("times.csv")), threeDays);
    // Cancel hides the window but does not undo anything in it. The first row is still removed, so
    // the edited second record now stands at index 0.
    QCOMPARE(cell(*table, 0, 4), QString::fromUtf8("geändert"));
}

void TestStatTable::saveTableAsKeepsFileName()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    edit(*table, 0, 4, "Kopie");
    {
        // The block ends the answer's life before the later save, which must do without a dialog.
        FileDialogAnswer answer(path("copy.csv"));
        table->PushButtonSaveFile->click();
        QCOMPARE(answer.kinds, QList<FileDialog::Kind>{FileDialog::Kind::Save});
    }
    QVERIFY(!table->isVisible());
    QVERIFY(readBytes(path("copy.csv")).startsWith("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Kopie\n"));
    QCOMPARE(readBytes(path("times.csv")), threeDays);

    // Saving the copy closed the window. Shown again, it still belongs to times.csv, so the next
    // save goes there and leaves the copy as it was.
    table->show();
    edit(*table, 0, 4, "Original");
    QVERIFY(table->saveToFile());
    QVERIFY(readBytes(path("times.csv")).startsWith("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Original\n"));
    QVERIFY(readBytes(path("copy.csv")).contains("Kopie"));
}

void TestStatTable::saveTableAsFailure()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    MessageBoxRecorder boxes;
    FileDialogAnswer answer(path("missing/copy.csv"));
    QTest::ignoreMessage(QtDebugMsg, "Internal Error - can't open file to write.");
    table->saveTableAs();
    // Two boxes in this order: the first from the write that failed, the second from the save-as
    // action that reports the outcome.
    QCOMPARE(boxes.captions(), (QStringList{"Dateisystem Fehler! " + path("missing/copy.csv"), "Problem"}));
    QCOMPARE(boxes.requests.last().icon, MessageBox::Icon::Information);
    QCOMPARE(boxes.requests.last().text, "Protokolldatei konnte nicht gespeichert werden.");
    QCOMPARE(boxes.requests.last().buttons, QStringList{"OK"});
    QVERIFY(table->isVisible());
}

void TestStatTable::saveTableAsReplacesNothingElse_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a directory") << "folder";
    QTest::newRow("the configuration file") << ".stempuhr.conf";
    QTest::newRow("the loaded log through a hard link") << "link.csv";
}

void TestStatTable::saveTableAsReplacesNothingElse()
{
    QFETCH(QString, target);
    // With HOME pointing here, the .stempuhr.conf made below is the program's own configuration
    // file and has to be protected.
    qputenv("HOME", QFile::encodeName(dir->path()));
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeBytes(path(".stempuhr.conf"), "7.5\n"));
    // A hard link has another name but the same inode, so comparing paths would not show that it
    // is the loaded log.
    QCOMPARE(::link(QFile::encodeName(path("times.csv")).constData(), QFile::encodeName(path("link.csv")).constData()),
             0);
    const QFileInfo before(path(target));
    MessageBoxRecorder boxes;
    FileDialogAnswer answer(path(target));
    table->saveTableAs();
    // Only this one box and no file system error: the target is refused before a write is tried.
    QCOMPARE(boxes.captions(), QStringList{"Problem"});
    QVERIFY(boxes.requests.first().text.contains(target));
    const QFileInfo after(path(target));
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(readBytes(path("times.csv")), threeDays);
}

void TestStatTable::saveTableAsCancelled()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    MessageBoxRecorder boxes;
    // An empty name is what the dialog gives when the user cancels. It causes neither a message
    // nor a file.
    FileDialogAnswer answer{QString()};
    table->saveTableAs();
    QVERIFY(boxes.requests.isEmpty());
    QVERIFY(table->isVisible());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"times.csv"});
}

void TestStatTable::openNewInstance()
{
    // The records use semicolons but the table is told to split at bars, so each line sits in one
    // cell here. What matters is that the second table takes over the bar and splits other.csv
    // with it.
    auto table = loadedTable(threeDays, "|");
    QVERIFY(table);
    const QStringList before = rowTexts(*table);
    QVERIFY(writeBytes(path("other.csv"), "01.01.2005 (Sa)|09:00:00|12:00:00|-4:30|Samstag\n"));
    {
        FileDialogAnswer answer(path("other.csv"));
        table->PushButtonOpenFile->click();
        QCOMPARE(answer.kinds, QList<FileDialog::Kind>{FileDialog::Kind::Open});
    }
    // The new window is a child of the first one, found by its object name. It therefore goes when
    // the first table is destroyed.
    auto* second = table->findChild<StatTable*>("New Table");
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(!second->isModal());
    QCOMPARE(second->parentWidget(), table.get());
    QCOMPARE(second->windowTitle(), path("other.csv"));
    QCOMPARE(rowTexts(*second), (QStringList{"01.01.2005 (Sa)|09:00:00|12:00:00|-4:30|Samstag", "||||"}));
    QCOMPARE(second->LineEditOverTimes->text(), "-4:30");
    QCOMPARE(rowTexts(*table), before);

    edit(*second, 0, 4, "Sonntag");
    // The second window saves to its own file and closes alone; the first window and its log are
    // not touched.
    second->PushButtonOK->click();
    QVERIFY(!second->isVisible());
    QCOMPARE(readBytes(path("other.csv")), "01.01.2005 (Sa)|09:00:00|12:00:00|-4:30|Sonntag\n||||\n");
    QCOMPARE(readBytes(path("times.csv")), threeDays);
    QVERIFY(table->isVisible());
}

// A link to the log put in place of the copy's name after every check: the copy replaces the link.
void TestStatTable::saveTableAsReplacesNoLinkSwappedIn()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    edit(*table, 0, 4, "Kopie");
    // An ordinary file stands at the target while the checks run, so they have nothing to object
    // to.
    QVERIFY(writeBytes(path("copy.csv"), "alt\n"));
    bool swapped = false;
    // Called just before the finished copy is put in place. The lambda swaps the file for a
    // symbolic link to the log at the last possible moment.
    OutputFile::setBeforePlace([&] {
        QFile::remove(path("copy.csv"));
        swapped = QFile::link(path("times.csv"), path("copy.csv"));
    });
    FileDialogAnswer answer(path("copy.csv"));
    table->saveTableAs();
    // Taken out before the checks. A failing check returns at once, and a hook left behind would
    // refer to variables that no longer exist.
    OutputFile::setBeforePlace(nullptr);
    QVERIFY(swapped);
    // Writing through the link would have changed the log. Replacing the link itself leaves the
    // log alone and makes copy.csv a regular file.
    QCOMPARE(readBytes(path("times.csv")), threeDays);
    QVERIFY(!QFileInfo(path("copy.csv")).isSymLink());
    QVERIFY(readBytes(path("copy.csv")).startsWith("14.10.2004 (Do);08:00:00;16:45:10;+1:15;Kopie\n"));
}

void TestStatTable::secondTableGuardsTheConfiguredLog_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the configured log") << "times.csv";
    QTest::newRow("its hard link") << "link.csv";
    // The lock file lies beside the log with a dot in front; replacing it would disturb the
    // locking of the log itself.
    QTest::newRow("its lock") << ".times.csv.lock";
}

// "Andere Protokolldatei öffnen", then "save as" onto the log the program writes.
void TestStatTable::secondTableGuardsTheConfiguredLog()
{
    QFETCH(QString, target);
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    QCOMPARE(::link(QFile::encodeName(path("times.csv")).constData(), QFile::encodeName(path("link.csv")).constData()),
             0);
    QVERIFY(writeBytes(path("other.csv"), "01.01.2005 (Sa);09:00:00;12:00:00;-4:30;Samstag\n"));
    {
        // Answers only the open dialog. The save dialog further down gets a different name from an
        // answer of its own.
        FileDialogAnswer answer(path("other.csv"));
        table->openNewInstance();
    }
    auto* second = table->findChild<StatTable*>("New Table");
    QVERIFY(second);
    MessageBoxRecorder boxes;
    FileDialogAnswer answer(path(target));
    // The second table was loaded from other.csv, so comparing with its own file is not enough. It
    // has to know the log of the table that opened it.
    second->saveTableAs();
    QCOMPARE(boxes.captions(), QStringList{"Problem"});
    QVERIFY2(boxes.requests.first().text.startsWith(path(target) + " ist die "),
             qPrintable(boxes.requests.first().text));
    QCOMPARE(readBytes(path("times.csv")), threeDays);
    QVERIFY(second->isVisible());
}

void TestStatTable::openNewInstanceFailure()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    MessageBoxRecorder boxes;
    FileDialogAnswer answer(path("missing.csv"));
    QTest::ignoreMessage(QtDebugMsg, "Internal Error - no file name declared");
    table->openNewInstance();
    QCOMPARE(boxes.captions(), QStringList{"Problem"});
    QCOMPARE(boxes.requests.first().parent, table.get());
    QCOMPARE(boxes.requests.first().text, "Protokolldatei konnte nicht geladen werden.");
    // The second table must not stay behind as a hidden child after its load has failed.
    QVERIFY(!table->findChild<StatTable*>("New Table"));
}

void TestStatTable::movingRowHeaderMovesRecord()
{
    auto table = loadedTable("01.02.2004;a\n02.02.2004;b\n03.02.2004;c\n");
    QVERIFY(table);
    QHeaderView* rows = table->TableMain->verticalHeader();
    // The header is only a handle: it returns to its natural order at once, and the records in the
    // model move instead. From a, b, c, empty this makes b, c, a, empty.
    rows->moveSection(0, 2);
    QCOMPARE(rows->logicalIndex(2), 2);
    QCOMPARE(cell(*table, 0, 0), "02.02.2004");
    QCOMPARE(cell(*table, 2, 0), "01.02.2004");
    // Brings the empty row to the top: empty, b, c, a.
    rows->moveSection(3, 0);

    // Dragged with the mouse: the second row onto the fourth.
    QWidget* sections = rows->viewport();
    const QPoint from(rows->width() / 2, rows->sectionViewportPosition(1) + rows->sectionSize(1) / 2);
    // Two pixels above the lower edge of the fourth section, well past its middle, so the row is
    // dropped there and not before it.
    const QPoint to(from.x(), rows->sectionViewportPosition(3) + rows->sectionSize(3) - 2);
    QTest::mousePress(sections, Qt::LeftButton, {}, from);
    QTest::mouseMove(sections, from + QPoint(0, 5));
    QTest::mouseMove(sections, to);
    QTest::mouseRelease(sections, Qt::LeftButton, {}, to);
    QCOMPARE(rows->logicalIndex(3), 3);
    QCOMPARE(cell(*table, 3, 0), "02.02.2004");
    QVERIFY(table->saveToFile());
    // The file follows the order on screen, with the empty row first, as nothing is sorted on
    // saving.
    QCOMPARE(readBytes(path("times.csv")), ";;;;\n03.02.2004;c;;;\n01.02.2004;a;;;\n02.02.2004;b;;;\n");
}

void TestStatTable::cellsTakeOnlyLatin1_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("umlauts stay") << QString::fromUtf8("Grüße") << QString::fromUtf8("Grüße");
    // The euro sign and Č have no Latin-1 code and vanish. The spaces on both sides of the euro
    // sign remain, hence two in a row.
    QTest::newRow("beyond Latin-1 dropped") << QString::fromUtf8("5 € Čaj") << QString::fromUtf8("5  aj");
}

void TestStatTable::cellsTakeOnlyLatin1()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    const QModelIndex index = model(*table)->index(1, 4);
    table->TableMain->setCurrentIndex(index);
    table->TableMain->edit(index);
    auto* editor = table->TableMain->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->clear();
    editor->insert(typed);
    // Signals the end of editing by hand, in place of the Enter key, so the delegate writes the
    // editor's text to the model.
    emit table->TableMain->itemDelegate()->commitData(editor);
    QCOMPARE(cell(*table, 1, 4), stored);
    MessageBoxRecorder boxes;
    QVERIFY(table->saveToFile());
    // The description is the last field, so the stored text stands between a separator and the
    // line end. One byte per character is written.
    QVERIFY(readBytes(path("times.csv")).contains(";" + stored.toLatin1() + "\n"));
}

void TestStatTable::tabReachesEveryControl()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    // Keyboard focus is only given within an active window; without this wait focusWidget() could
    // be null.
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    table->TableMain->setFocus();
    QStringList chain = {QApplication::focusWidget()->objectName()};
    // Nine steps for nine controls, so the last one has to arrive back at the table. Tab leaves
    // the table at once and does not walk through its cells.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(chain, QStringList({"TableMain", "LineEditOverTimes", "ButtonRecalc", "PushButton9", "PushButton10",
                                 "PushButtonOpenFile", "PushButtonSaveFile", "PushButtonOK", "PushButtonCancel",
                                 "TableMain"}));
    // Shift+Tab, as a keyboard sends it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // One step back from the table wraps round to the last control.
    QCOMPARE(QApplication::focusWidget(), table->PushButtonCancel);
}

void TestStatTable::rowsEditedFromTheKeyboard()
{
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    table->TableMain->setFocus();
    // Cursor onto the second day, select it and the third, then Tab on to the delete button.
    QTest::keyClick(table->TableMain, Qt::Key_Down);
    QTest::keyClick(table->TableMain, Qt::Key_Down, Qt::ShiftModifier);
    // Three Tabs lead from the table to the delete button, and each stop is checked so that Space
    // cannot press a different button.
    for (QWidget* next : {static_cast<QWidget*>(table->LineEditOverTimes), static_cast<QWidget*>(table->ButtonRecalc),
                          static_cast<QWidget*>(table->PushButton9)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(table->PushButton9, Qt::Key_Space);
    // The second and third day are gone although the selection lost the focus on the way; it has
    // to outlast the Tabs.
    QCOMPARE(rowTexts(*table), (QStringList{"14.10.2004 (Do)|08:00:00|16:45:10|+1:15|Schwer gearbeitet...", "||||"}));
    QCOMPARE(table->LineEditOverTimes->text(), "1:15");

    // Back into the table, the cursor onto the first day, and an empty row inserted above it.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table->TableMain);
    // After the removal only two rows are left. Down and then Up ends on the first of them,
    // wherever the cursor was.
    QTest::keyClick(table->TableMain, Qt::Key_Down);
    QTest::keyClick(table->TableMain, Qt::Key_Up);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table->PushButton10);
    // The new row goes above the selected first day, which moves down to index 1.
    QTest::keyClick(table->PushButton10, Qt::Key_Space);
    QCOMPARE(model(*table)->rowCount(), 3);
    QCOMPARE(rowTexts(*table).first(), "||||");
}

void TestStatTable::oldSplitDaysAreOfferedForCorrection_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("overtime");
    QTest::addColumn<QString>("sum");

    // Both records of 14.10. had the target of 7:30 taken off, so the day shows -6:30. Taken off
    // once, the second record is 12:30 to 17:00 = +4:30 and the day +1:00. The total then goes
    // from -5:30 to +2:00.
    const QByteArray old("14.10.2004 (Do);08:00:00;12:00:00;-3:30;\n14.10.2004 (Do);12:30:00;17:00:00;-3:00;\n"
                         "15.10.2004 (Fr);08:00:00;16:30:00;+1:00;\n");
    QTest::newRow("corrected") << old << 0 << QStringList{"-3:30", "+4:30", "+1:00"} << "2:00";
    QTest::newRow("declined") << old << 1 << QStringList{"-3:30", "-3:00", "+1:00"} << "-5:30";
    // Shares written day by day need nothing.
    QTest::newRow("already one day") << QByteArray("14.10.2004 (Do);08:00:00;12:00:00;-3:30;\n"
                                                   "14.10.2004 (Do);12:30:00;17:00:00;+4:30;\n")
                                     << -1 << QStringList{"-3:30", "+4:30"} << "1:00";
}

void TestStatTable::oldSplitDaysAreOfferedForCorrection()
{
    QFETCH(QByteArray, log);
    QFETCH(int, answer);
    QFETCH(QStringList, overtime);
    QFETCH(QString, sum);
    // Settings below HOME are now looked for in the temporary directory, so those of the person
    // running the test do not change the daily target.
    qputenv("HOME", QFile::encodeName(dir->path()));
    qunsetenv("XDG_CONFIG_HOME");
    MessageBoxRecorder boxes;
    const std::unique_ptr<StatTable> table = loadedTable(log);
    QVERIFY(table);
    auto* offer = table->findChild<QPushButton*>(QStringLiteral("ButtonSplitDays"));
    QVERIFY(offer);
    // The button exists in each case and is shown only if the log holds such days.
    QCOMPARE(offer->isVisible(), answer >= 0);
    if (answer >= 0) {
        // Queued before the click, because the question is answered while click() is still
        // running.
        boxes.answers << answer;
        offer->click();
        QCOMPARE(boxes.captions(), QStringList{"Geteilte Tage korrigieren"});
        QVERIFY(boxes.requests.first().text.contains(QStringLiteral("14.10.2004: +1:00 statt -6:30")));
        QVERIFY(boxes.requests.first().text.contains(QStringLiteral("vorher -5:30, nachher +2:00")));
    }
    for (int row = 0; row < overtime.size(); ++row)
        QCOMPARE(table->TableMain->model()->index(row, 3).data().toString(), overtime.at(row));
    // The sum follows the correction at once, without recalculating by hand.
    QCOMPARE(table->LineEditOverTimes->text(), sum);
    // Nothing reaches the file before OK; a corrected save is journaled as the correction.
    QCOMPARE(readBytes(path("times.csv")), log);
    table->PushButtonOK->click();
    QStringList writers;
    for (const QByteArray& text :
         readBytes(ChangeJournal::fileName(path("times.csv"), ChangeJournal::localComputer())).split('\n')) {
        // A fresh line for each text. Splitting leaves an empty piece after the last line end,
        // which does not parse and is skipped, as are the opening lines.
        JournalLine line;
        if (JournalLine::parse(text, line) && !line.isOpening())
            writers << line.what;
    }
    // A save is journaled under one of the two names and not under both. Even without any
    // correction there is something to note, because the empty row is new in the file.
    QCOMPARE(writers.contains("Korrektur"), answer == 0);
    QCOMPARE(writers.contains("Tabelle"), answer != 0);
}

void TestStatTable::saveJournalsTheEditAndTooltipsTellTheHistory()
{
    qputenv("HOME", QFile::encodeName(dir->path()));
    auto table = loadedTable(threeDays);
    QVERIFY(table);
    const QByteArray late = "19.10.2004 (Di);08:00:00;16:00:00;+0:30;nachgetragen";
    // Appended through the log's own function with an origin and a fixed time, so that a journal
    // entry with a known date exists for this record.
    QVERIFY(DayLog::append(path("times.csv"), QString::fromLatin1(late + '\n'),
                           {"Nachtrag", {}, QDateTime(QDate(2004, 10, 25), QTime(9, 0))}));
    // The table takes the new record over before the edit; otherwise the save would meet a file
    // that has grown in the meantime.
    QVERIFY(table->loadFromFile());
    // A save that changes an earlier day asks once for a reason; cancelling it saves nothing.
    edit(*table, 0, 4, "Doku");
    const QByteArray unsaved = readBytes(path("times.csv"));
    // No answer at all, unlike an empty one, means that the question was cancelled.
    reasons.answer.reset();
    table->PushButtonOK->click();
    QVERIFY(table->isVisible());
    QCOMPARE(readBytes(path("times.csv")), unsaved);
    reasons.answer = "Tippfehler";
    table->PushButtonOK->click();
    QVERIFY(!table->isVisible());
    // One question per click on OK, the cancelled one included.
    QCOMPARE(reasons.questions.size(), 2);

    // One line for the one row edited; the blank row the table keeps is a line of its own.
    QList<JournalLine> lines;
    for (const QByteArray& text :
         readBytes(ChangeJournal::fileName(path("times.csv"), ChangeJournal::localComputer())).split('\n')) {
        JournalLine line;
        if (JournalLine::parse(text, line) && line.what == "Tabelle")
            lines << line;
    }
    // The untouched records get no line, although the save writes the whole file anew.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].before, "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Schwer gearbeitet...");
    QCOMPARE(lines[0].after, "14.10.2004 (Do);08:00:00;16:45:10;+1:15;Doku");
    QCOMPARE(lines[0].reason, "Tippfehler");
    // The empty row was not in the file before, so it is journaled as an addition.
    QCOMPARE(lines[1].after, ";;;;");

    // The tooltips tell what the journal holds, so the table has to be loaded again after the
    // save.
    QVERIFY(table->loadFromFile());
    const QString edited = model(*table)->index(0, 0).data(Qt::ToolTipRole).toString();
    QVERIFY2(edited.startsWith("ge\u00e4ndert am ") && edited.contains(" Tabelle ge\u00e4ndert: "), qPrintable(edited));
    // This record came into the file as raw bytes and was not changed since, so the journal knows
    // nothing of it.
    QCOMPARE(model(*table)->index(1, 2).data(Qt::ToolTipRole).toString(), "ohne \u00c4nderungsprotokoll");
    const QString recovered = model(*table)->index(3, 0).data(Qt::ToolTipRole).toString();
    // The date in the tooltip is the one given when the record was appended, not the day on which
    // the test runs.
    QVERIFY2(recovered.startsWith("nachgetragen am 25.10.2004\n25.10.2004 09:00:00 "), qPrintable(recovered));
}

// Widgets need a full QApplication, so this test uses the main with a user interface.
QTEST_MAIN(TestStatTable)
#include "tst_stattable.moc"
