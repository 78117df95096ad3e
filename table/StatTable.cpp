/*
 * Shows a log file in an editable table and writes it back, to the same file or as a copy. The
 * file name and separator have to be set before loadFromFile(), which fills the model, the sum and
 * the offer for split days. Saving goes through saveToFile() to writeTable(), which sends a
 * foreign target to writeCopy() and otherwise saves over the log with checks for changes made
 * meanwhile. The edited flag ties the parts together: the model's change signals set it, a load
 * clears it, and followFile() reloads only while it is clear.
 */
#include "StatTable.h"

#include "Clock.h"
#include "FileDialog.h"
#include "FlexBalance.h"
#include "FlexSettings.h"
#include "Latin1Delegate.h"
#include "LogTableModel.h"
#include "MergeMemory.h"
#include "MessageBox.h"
#include "OutputFile.h"
#include "OutputTarget.h"
#include "ReasonPrompt.h"
#include "RecordDiff.h"
#include "SettingsStore.h"
#include "SplitDayOffer.h"
#include "TimeStrings.h"
#include "Trace.h"
#include "WindowPlace.h"

#include "deleteRowsIcon.xpm"
#include "insertRowIcon.xpm"
#include "openFileIcon.xpm"
#include "overtimeNegativeIcon.xpm"
#include "overtimePositiveIcon.xpm"
#include "recalcIcon.xpm"
#include "saveFileIcon.xpm"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace {
// Stands for "no file chosen"; loading and saving compare against it before they touch the disk.
const QString noFileName = QStringLiteral("empty");
}

StatTable::StatTable(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags f)
    : QDialog(parent, f)
    , fileName(noFileName)
    , separator(QStringLiteral(";"))
    , sumOfOverTime(QStringLiteral("0:00"))
{
    setObjectName(name.isEmpty() ? QStringLiteral("StatTable") : name);
    setModal(modal);
    resize(596, 480);
    setWindowTitle(tr("Übersicht"));
    WindowPlace::keep(this, QStringLiteral("table"));
}

void StatTable::ensureBuilt()
{
    // Built on first use, not with the main window, which then has only itself to show.
    if (TableMain)
        return;
    // The order matters: both create functions fetch this grid through layout(), and
    // createWidgets() passes the model made by createTable() to the split-day offer. The tab order
    // needs all the widgets.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);
    createTable();
    createWidgets();
    setTabOrderAsShown();
}

void StatTable::setVisible(bool visible)
{
    // show() ends up here as well, so a dialog is built before it first appears, while hiding one
    // that was never shown builds nothing.
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void StatTable::setFileName(const QString& name)
{
    fileName = name;
}

void StatTable::setSeparator(const QString& newSeparator)
{
    separator = newSeparator;
}

void StatTable::createTable()
{
    TableMain = new QTableView(this);
    TableMain->setObjectName(QStringLiteral("TableMain"));
    TableMain->setAccessibleName(tr("Protokoll"));
    // Tab leaves the table for its buttons; the arrow keys move between the cells.
    TableMain->setTabKeyNavigation(false);
    tableModel = new LogTableModel(TableMain);
    tableModel->setHeaderLabels({QStringLiteral("Tag"), QStringLiteral("Kommt-Zeit"), QStringLiteral("Geht-Zeit"),
                                 tr("Überstunden"), QStringLiteral("Job-Beschreibung")});
    tableModel->setOvertimeIcons(QPixmap(overtimeNegativeIcon_xpm), QPixmap(overtimePositiveIcon_xpm));
    // Gives a table without a file one row to type in. It is inserted before the signals below are
    // connected, so it does not count as an edit.
    tableModel->insertRows(0, 1);
    TableMain->setModel(tableModel);
    // The model's reset is left out on purpose of the flag: loading replaces the rows through a
    // reset, which is no edit by the user.
    for (auto signal : {&LogTableModel::rowsInserted, &LogTableModel::rowsRemoved})
        connect(tableModel, signal, this, [this] { edited = true; });
    connect(tableModel, &LogTableModel::dataChanged, this, [this] { edited = true; });
    connect(tableModel, &LogTableModel::rowsMoved, this, [this] { edited = true; });
    connect(tableModel, &LogTableModel::timeCorrected, this, &StatTable::showCorrection);
    TableMain->setItemDelegate(new Latin1Delegate(TableMain));
    // Selections stay in one block, which is why selectedRows() can do with the first range alone.
    TableMain->setSelectionMode(QAbstractItemView::ContiguousSelection);
    TableMain->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    TableMain->horizontalHeader()->setSectionsMovable(true);
    TableMain->verticalHeader()->setSectionsMovable(true);
    // The signal gives the logical index, then the old and the new visual position; only the two
    // positions are needed.
    connect(TableMain->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { moveRecord(from, to); });
    static_cast<QGridLayout*>(layout())->addWidget(TableMain, 0, 0, 1, 4);
}

void StatTable::createWidgets()
{
    auto* grid = static_cast<QGridLayout*>(layout());

    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::Box);
    Frame3->setFrameShadow(QFrame::Sunken);
    auto* frameGrid = new QGridLayout(Frame3);
    frameGrid->setContentsMargins(11, 11, 11, 11);
    frameGrid->setSpacing(6);

    PushButton9 =
        createToolButton(Frame3, "PushButton9", tr("Selektierte Zeilen löschen"), QPixmap(deleteRowsIcon_xpm));
    connect(PushButton9, &QToolButton::clicked, this, &StatTable::removeSelectedRow);
    frameGrid->addWidget(PushButton9, 0, 0);
    PushButton10 = createToolButton(Frame3, "PushButton10", tr("Leere Zeile einfügen"), QPixmap(insertRowIcon_xpm));
    connect(PushButton10, &QToolButton::clicked, this, &StatTable::insertEmptyRow);
    frameGrid->addWidget(PushButton10, 0, 1);
    PushButtonOpenFile =
        createToolButton(Frame3, "PushButtonOpenFile", tr("Andere Protokolldatei öffnen"), QPixmap(openFileIcon_xpm));
    connect(PushButtonOpenFile, &QToolButton::clicked, this, &StatTable::openNewInstance);
    frameGrid->addWidget(PushButtonOpenFile, 0, 2);
    PushButtonSaveFile = createToolButton(Frame3, "PushButtonSaveFile", tr("Tabelle speichern in einer Datei"),
                                          QPixmap(saveFileIcon_xpm));
    connect(PushButtonSaveFile, &QToolButton::clicked, this, &StatTable::saveTableAs);
    frameGrid->addWidget(PushButtonSaveFile, 0, 3);
    // Beside the tools that change the table, shown only while an older log has such days.
    splitDays = new SplitDayOffer(tableModel, this);
    connect(splitDays, &SplitDayOffer::corrected, this, &StatTable::calcSumOfOverTime);
    // Lets the journal entry of the next save name the change a correction instead of an ordinary
    // table edit.
    connect(splitDays, &SplitDayOffer::corrected, this, [this] { splitDaysCorrected = true; });
    frameGrid->addWidget(splitDays->button(), 0, 4);
    grid->addWidget(Frame3, 2, 0, 1, 4);

    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 0);

    PushButtonCancel = new QPushButton(tr("Abbrechen"), this);
    PushButtonCancel->setObjectName(QStringLiteral("PushButtonCancel"));
    PushButtonCancel->setMinimumWidth(100);
    PushButtonCancel->setAutoDefault(false);
    PushButtonCancel->setToolTip(tr("Änderungen nicht speichern"));
    // Only hides the dialog: the edited rows stay in the model until the next load replaces them.
    connect(PushButtonCancel, &QPushButton::clicked, this, &StatTable::hide);
    grid->addWidget(PushButtonCancel, 3, 3);

    PushButtonOK = new QPushButton(tr("OK"), this);
    PushButtonOK->setObjectName(QStringLiteral("PushButtonOK"));
    PushButtonOK->setMinimumWidth(100);
    // OK is the one push button here with this setting on, so Enter presses it and not Cancel or
    // the split-day offer.
    PushButtonOK->setAutoDefault(true);
    PushButtonOK->setToolTip(tr("Änderungen speichern"));
    connect(PushButtonOK, &QPushButton::clicked, this, qOverload<>(&StatTable::saveToFile));
    grid->addWidget(PushButtonOK, 3, 2);

    TextLabel2 = new QLabel(tr("Überstunden gesamt:"), this);
    TextLabel2->setObjectName(QStringLiteral("TextLabel2"));
    TextLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextLabel2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(TextLabel2, 1, 1);

    LineEditOverTimes = new QLineEdit(this);
    LineEditOverTimes->setObjectName(QStringLiteral("LineEditOverTimes"));
    TextLabel2->setBuddy(LineEditOverTimes);
    LineEditOverTimes->setReadOnly(true);
    LineEditOverTimes->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(LineEditOverTimes, 1, 2);

    ButtonRecalc = createToolButton(this, "ButtonRecalc", tr("Neu berechnen"), QPixmap(recalcIcon_xpm));
    connect(ButtonRecalc, &QToolButton::clicked, this, &StatTable::calcSumOfOverTime);
    grid->addWidget(ButtonRecalc, 1, 3);

    correctionStatus = new QLabel(this);
    correctionStatus->setObjectName(QStringLiteral("CorrectionStatus"));
    correctionStatus->setWordWrap(true);
    grid->addWidget(correctionStatus, 4, 0, 1, 4);
}

void StatTable::setTabOrderAsShown()
{
    // Top to bottom, left to right below the table, as the grid shows them, rather than in the order
    // they were created. The table, created first, stays first: moving it would part it from its
    // scroll area's parts in the focus chain, and Shift+Tab would no longer leave it.
    const QList<QWidget*> order = {LineEditOverTimes,   ButtonRecalc,       PushButton9,
                                   PushButton10,        PushButtonOpenFile, PushButtonSaveFile,
                                   splitDays->button(), PushButtonOK,       PushButtonCancel};
    // Each call places one widget behind its predecessor, so the pairs have to be set from first
    // to last to form a chain.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QToolButton* StatTable::createToolButton(QWidget* parent, const char* name, const QString& toolTip, const QPixmap& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    // The button shows only its picture; a screen reader speaks the tooltip's words.
    button->setAccessibleName(toolTip);
    button->setIcon(icon);
    button->setIconSize(icon.size());
    return button;
}

bool StatTable::loadFromFile()
{
    ensureBuilt();
    LogRows rows;
    // Without a file name the load is not even tried. On either failure the model keeps the rows
    // it had.
    if (fileName == noFileName || !logFile.load(fileName, separator, rows)) {
        qCDebug(stempuhrTrace, "Internal Error - no file name declared");
        if (fileRefused())
            reportRefusedFile();
        return false;
    }
    // Copied before the empty row is added, so that it holds the file's records alone. It is the
    // baseline for finding removed records and is needed only when those are to be remembered.
    if (removalClock)
        loadedRows = rows;
    // A free last row, so that a new entry can be typed without inserting one first.
    rows.insertEmptyRows(rows.rowCount(), 1);
    SettingsStore store;
    store.load();
    const FlexSettings settings = FlexSettings::fromStore(store);
    // Settings are read again at each load, so a changed rule applies from the next load on.
    tableModel->setDayCounting(settings.dayRule(), settings.legalBreaks);
    tableModel->setRows(std::move(rows));
    tableModel->setJournalSource(fileName, separator);
    correctionStatus->clear();
    // Cleared once the rows are in place; from here on, any change of the model counts as the
    // user's.
    edited = false;
    splitDaysCorrected = false;
    // Fitted once for the whole file; the view measures at most its resize precision of rows.
    TableMain->resizeColumnsToContents();
    calcSumOfOverTime();
    // Has to follow setRows(), because it searches the rows the model holds.
    splitDays->refresh();
    return true;
}

bool StatTable::fileRefused() const
{
    // Only a file that is there but not acceptable counts as refused. Other failed loads are not,
    // and callers report those in their own words.
    return fileName != noFileName && (logFile.loadStatus() == RegularFile::Status::NotRegular ||
                                      logFile.loadStatus() == RegularFile::Status::TooLarge);
}

void StatTable::insertEmptyRow()
{
    ensureBuilt();
    const int top = selectedRows().first;
    // With a selection the new row goes above it; without one, top is -1 and the row is added at
    // the end.
    tableModel->insertRows(top < 0 ? tableModel->rowCount() : top, 1);
}

void StatTable::removeSelectedRow()
{
    ensureBuilt();
    const auto [top, bottom] = selectedRows();
    if (top < 0)
        return;
    // Both ends belong to the selection: rows 2 to 4 make a count of 3.
    tableModel->removeRows(top, bottom - top + 1);
    calcSumOfOverTime();
}

bool StatTable::saveToFile(QString _fileName)
{
    ensureBuilt();
    // A null name means the table's own file. The checks below apply to that case only, since a
    // copy does not overwrite the log.
    const QString target = _fileName.isNull() ? fileName : _fileName;
    if (_fileName.isNull() && fileName == noFileName) {
        qCDebug(stempuhrTrace, "Internal Error - can't open file to write.");
        reportWriteFailure(target);
        return false;
    }
    // The table holds none of a refused file's records: saving would replace them all.
    if (_fileName.isNull() && fileRefused()) {
        reportRefusedFile();
        return false;
    }
    if (!writeTable(target))
        return false;
    // Reached only after a successful write; on failure or a cancelled question the dialog stays
    // open with its edits.
    hide();
    return true;
}

void StatTable::rememberRemovals(const Clock& clock)
{
    // Only the address is kept, so the clock has to outlive this table. Call it before
    // loadFromFile(), which copies the loaded rows only when a clock is set.
    removalClock = &clock;
}

void StatTable::followFile()
{
    // An edited table is left alone, because a reload would throw the user's changes away.
    if (isVisible() && !edited)
        loadFromFile();
}

bool StatTable::writeTable(const QString& target)
{
    if (target != fileName)
        return writeCopy(target);
    // Only what the user took out of the rows the table shows is removed: records that reached the
    // file since (a merge, the other computer) are not, even when the table's version replaces them.
    LogRows before;
    if (removalClock && logFile.isLoadedFrom(target))
        before = loadedRows;
    // Encoded once, so the reason question, the first save and a confirmed second one all deal
    // with the same bytes.
    const QByteArray content = LogFile::encode(tableModel->rows(), separator);
    int kept = 0;
    const std::optional<LogChange> asked = journalChange(target, content);
    // No value means the user cancelled the question about the reason. That is no error, so no
    // message follows.
    if (!asked)
        return false;
    const LogChange& change = *asked;
    // The first try does not force anything: if the file has changed since the load, it comes back
    // as Changed. Only after a yes is it repeated with the flag set.
    LogFile::SaveResult result = logFile.saveKeepingAppended(target, content, false, change, &kept);
    // The question is asked without holding the lock, so that a day can be recorded meanwhile.
    if (result == LogFile::SaveResult::Changed) {
        if (!confirmOverwrite(target))
            return false;
        result = logFile.saveKeepingAppended(target, content, true, change, &kept);
    }
    switch (result) {
    case LogFile::SaveResult::OpenFailed:
        qCDebug(stempuhrTrace, "Internal Error - can't open file to write.");
        reportWriteFailure(target);
        return false;
    case LogFile::SaveResult::Busy:
    // After a declined question the function has already returned, so Changed can arrive here only
    // from the second try.
    case LogFile::SaveResult::Changed:
    case LogFile::SaveResult::CommitFailed:
        reportWriteFailure(target);
        return false;
    case LogFile::SaveResult::Written:
        break;
    }
    if (kept > 0)
        reportKeptRecords(kept);
    // Done only once the file is written; a failed save must not have its missing rows remembered
    // as removed.
    if (removalClock && logFile.isLoadedFrom(target))
        rememberRemoved(before, target);
    return true;
}

std::optional<LogChange> StatTable::journalChange(const QString& target, const QByteArray& content)
{
    // A copy saved elsewhere is no change of the log.
    if (!logFile.isLoadedFrom(target))
        return LogChange{};
    // One moment serves both the journal entry and the test for earlier days, so the two cannot
    // fall on different sides of midnight.
    const QDateTime now = removalClock ? removalClock->currentDateTime() : QDateTime::currentDateTime();
    LogChange change{splitDaysCorrected ? QStringLiteral("Korrektur") : QStringLiteral("Tabelle"), {}, now};
    QByteArray current;
    // The comparison uses what the file holds now, not the rows as loaded, because that is what
    // the save replaces.
    RegularFile::read(target, LogFile::maxSize, current);
    // A change that touches no earlier day goes through without a question.
    if (!RecordDiff::touchPast(RecordDiff::between(current, content), now.date()))
        return change;
    const std::optional<QString> reason =
        ReasonPrompt::ask(this, tr("Die Änderung betrifft Einträge früherer Tage.\nGrund (freiwillig):"));
    // Cancelling stops the whole save, while an empty answer goes on, since the reason is
    // optional.
    if (!reason)
        return std::nullopt;
    change.reason = *reason;
    return change;
}

void StatTable::rememberRemoved(const LogRows& before, const QString& target)
{
    LogRows after;
    // Reads the file back instead of taking the table's rows, because the save may have kept
    // appended records the table does not show. A separate LogFile leaves the load state of
    // logFile untouched.
    if (!LogFile().load(target, separator, after))
        return;
    if (!MergeMemory().rememberRemoved(before, after, removalClock->currentDate()))
        qWarning("Could not remember the records removed from %s", qPrintable(target));
    // The new baseline: a second save from the same table then compares with this state and does
    // not report the same removals again.
    loadedRows = std::move(after);
}

bool StatTable::saveToFile()
{
    return saveToFile(QString());
}

void StatTable::saveTableAs()
{
    const QString name = FileDialog::getSaveFileName();
    if (name.isNull())
        return;
    // A copy of the table replaces only a file of its own kind: no pipe, device or directory, and
    // none of the program's files (the loaded log itself is saved with OK).
    const QString refusal = OutputTarget::guarding(fileName).alsoGuarding(configuredLog()).refusal(name);
    // Refused before anything is encoded or written, so the dialog stays open with its rows.
    if (!refusal.isEmpty()) {
        MessageBox::information(this, tr("Problem"), refusal, {tr("OK")});
        return;
    }
    if (!saveToFile(name))
        MessageBox::information(this, tr("Problem"), tr("Protokolldatei konnte nicht gespeichert werden."), {tr("OK")});
}

// A copy elsewhere is an output like an export: rendered whole, then put in its place only after a
// last look at what stands there, so that a link swapped in meanwhile replaces no log.
bool StatTable::writeCopy(const QString& target)
{
    const OutputTarget guard = OutputTarget::guarding(fileName).alsoGuarding(configuredLog());
    const QString failure = OutputFile::write(guard, target, LogFile::encode(tableModel->rows(), separator));
    // The writer answers with the reason for a failure; an empty text means success.
    if (failure.isEmpty())
        return true;
    qDebug("Internal Error - can't open file to write.");
    MessageBox::warning(this, tr("Dateisystem Fehler! ") + target, failure + QLatin1Char('.'), {tr("OK")});
    return false;
}

QString StatTable::configuredLog() const
{
    // Climbs through the tables that opened one another. If the main table opened A and A opened
    // B, B asks A, A asks the main table, and that one answers with its own file. Copies saved
    // from B are thus kept off the main log too.
    if (const auto* opener = qobject_cast<const StatTable*>(parent()))
        return opener->configuredLog();
    return fileName;
}

void StatTable::openNewInstance()
{
    const QString name = FileDialog::getOpenFileName();
    if (name.isNull())
        return;
    // Held by the unique_ptr until the load succeeds, so each early return deletes the new table.
    auto table = std::make_unique<StatTable>(this, QStringLiteral("New Table"), false);
    table->setWindowTitle(name);
    table->setFileName(name);
    table->setSeparator(separator);
    if (!table->loadFromFile()) {
        // loadFromFile() has already told the user why; a second box would only repeat it.
        if (table->fileRefused())
            return;
        MessageBox::information(this, tr("Problem"), tr("Protokolldatei konnte nicht geladen werden."), {tr("OK")});
        return;
    }
    // From here the Qt parent owns the table and deletes it along with itself.
    table.release()->show();
}

void StatTable::calcSumOfOverTime()
{
    ensureBuilt();
    sumOfOverTime = minutesToTimeText(tableModel->rows().overtimeMinutes());
    LineEditOverTimes->setText(sumOfOverTime);
}

void StatTable::showCorrection(const QList<TimeCorrection::Day>& days)
{
    QStringList lines;
    bool reshared = false;
    for (const TimeCorrection::Day& day : days) {
        const QString date = day.day.toString(QStringLiteral("dd.MM.yyyy"));
        const QString before = FlexBalance::signedText(day.before);
        switch (day.outcome) {
        case TimeCorrection::Outcome::Reshared:
            // Only this outcome changes overtime, so the total is added up again only if it
            // occurred; the other days keep their values.
            reshared = true;
            lines << tr("%1: Überstunden vorher %2, jetzt %3").arg(date, before, FlexBalance::signedText(day.after));
            break;
        case TimeCorrection::Outcome::SetByHand:
            lines << tr("%1: Überstunden von Hand gesetzt, bleiben %2").arg(date, before);
            break;
        case TimeCorrection::Outcome::Unreadable:
            lines << tr("%1: Zeit nicht lesbar, Überstunden bleiben %2").arg(date, before);
            break;
        // Nothing to tell, so no line. If no day gives a line, the label is emptied and an older
        // message does not linger.
        case TimeCorrection::Outcome::NoStint:
            break;
        }
    }
    correctionStatus->setText(lines.join(QLatin1Char('\n')));
    if (reshared)
        calcSumOfOverTime();
}

void StatTable::moveRecord(int from, int to)
{
    if (restoringRowOrder)
        return;
    // The header has moved only its own section. It is moved back so that visual and model order
    // stay the same, and the record is moved in the model instead. Moving back emits sectionMoved
    // again, which the flag keeps from starting another round.
    restoringRowOrder = true;
    TableMain->verticalHeader()->moveSection(to, from);
    restoringRowOrder = false;
    // The model wants the row to insert before, counted with the old row still there. Dragging 1
    // to 3 passes 4, and the record ends up at 3; dragging 3 to 1 passes 1 unchanged.
    tableModel->moveRows(QModelIndex(), from, 1, QModelIndex(), to > from ? to + 1 : to);
}

std::pair<int, int> StatTable::selectedRows() const
{
    const QItemSelection selection = TableMain->selectionModel()->selection();
    // The pair -1, -1 stands for no selection; callers test the first value.
    if (selection.isEmpty())
        return {-1, -1};
    return {selection.first().top(), selection.first().bottom()};
}

bool StatTable::confirmOverwrite(const QString& target)
{
    const int answer = MessageBox::warning(this, tr("Protokolldatei verändert"),
                                           tr("Die Protokolldatei %1 wurde seit dem Laden der Tabelle verändert.\n"
                                              "Soll sie mit dem Inhalt der Tabelle überschrieben werden?")
                                               .arg(target),
                                           {tr("&Überschreiben"), tr("&Abbrechen")}, 1, 1);
    // Only the first button, index 0, allows overwriting; any other answer leaves the file as it
    // is.
    return answer == 0;
}

void StatTable::reportKeptRecords(int count)
{
    MessageBox::information(this, tr("Einträge erhalten"),
                            tr("Seit dem Laden der Tabelle wurden der Protokolldatei weitere Einträge angehängt "
                               "(Anzahl: %1).\nSie wurden hinter den Zeilen der Tabelle gespeichert.")
                                .arg(count),
                            {tr("OK")});
}

void StatTable::reportRefusedFile()
{
    // Called only when fileRefused() holds, so whatever is not too large is no regular file.
    const QString reason = logFile.loadStatus() == RegularFile::Status::TooLarge
                               ? tr("Sie ist größer als %1 MB.").arg(LogFile::maxSize / (1024 * 1024))
                               : tr("Sie ist keine gewöhnliche Datei.");
    MessageBox::warning(
        this, tr("Protokolldatei nicht geöffnet"),
        tr("Die Protokolldatei %1 wird nicht geöffnet: %2\nSie bleibt unverändert.").arg(fileName, reason), {tr("OK")});
}

void StatTable::reportWriteFailure(const QString& target)
{
    MessageBox::warning(this, tr("Dateisystem Fehler! ") + target, tr("Kann Datei nicht Öffnen/schreiben!"),
                        {tr("OK")});
}
