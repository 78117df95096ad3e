#pragma once

#include "LogFile.h"
#include "LogRows.h"
#include "TimeCorrection.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

class Clock;
class LogRows;
class LogTableModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QTableView;
class QToolButton;
class SplitDayOffer;

// The log file as an editable table with the sum of its overtime column. The widgets exist once
// ensureBuilt(), show(), loadFromFile() or a slot that works on them has run.
class StatTable : public QDialog {
    Q_OBJECT

public:
    explicit StatTable(QWidget* parent = nullptr, const QString& name = QString(), bool modal = false,
                       Qt::WindowFlags f = {});

    // Creates the table and its controls the first time; later calls do nothing.
    void ensureBuilt();
    void setVisible(bool visible) override;

    void setFileName(const QString& name);
    void setSeparator(const QString& separator);
    // Fills the table from fileName: one row per record, then one empty row.
    bool loadFromFile();
    // The last load failed on a file that is no log at all (a device, a FIFO, far too large), and
    // the user has been told so.
    bool fileRefused() const;
    // Saves over the loaded file remember what they take out of it (MergeMemory), dated by clock, so
    // that a conflict copy of the log does not bring it back.
    void rememberRemovals(const Clock& clock);

    QTableView* TableMain = nullptr;
    QFrame* Frame3;
    QToolButton* PushButton9;
    QToolButton* PushButton10;
    QToolButton* PushButtonOpenFile;
    QToolButton* PushButtonSaveFile;
    QPushButton* PushButtonCancel;
    QPushButton* PushButtonOK;
    QLabel* TextLabel2;
    QLineEdit* LineEditOverTimes;
    QToolButton* ButtonRecalc;
    // What a corrected time did to its day.
    QLabel* correctionStatus;

public slots:
    void insertEmptyRow();
    bool saveToFile(QString _fileName);
    bool saveToFile();
    void removeSelectedRow();
    void openNewInstance();
    void saveTableAs();
    void calcSumOfOverTime();
    // The file changed on disk: a shown table without edits of its own shows it anew. One with edits
    // keeps them; its save then asks before replacing the change.
    void followFile();

private:
    void createTable();
    void createWidgets();
    void setTabOrderAsShown();
    QToolButton* createToolButton(QWidget* parent, const char* name, const QString& toolTip, const QPixmap& icon);
    // Moving a row header moves the record itself, so that saving keeps the order shown.
    void moveRecord(int from, int to);
    // First and last row of the selection; first is -1 without one.
    std::pair<int, int> selectedRows() const;
    // Keeps records that were appended to the loaded file since then behind the table's rows, and
    // asks before replacing any other change.
    bool writeTable(const QString& target);
    bool confirmOverwrite(const QString& target);
    bool writeCopy(const QString& target);
    // The log the program writes: a table opened from another table guards that one's log too.
    QString configuredLog() const;
    void showCorrection(const QList<TimeCorrection::Day>& days);
    void reportKeptRecords(int count);
    void reportWriteFailure(const QString& target);
    void reportRefusedFile();
    void rememberRemoved(const LogRows& before, const QString& target);
    // How the save is journaled; nothing when the user cancelled the question for a reason.
    std::optional<LogChange> journalChange(const QString& target, const QByteArray& content);

    QString fileName;
    QString separator;
    QString sumOfOverTime;
    LogTableModel* tableModel;
    SplitDayOffer* splitDays = nullptr;
    LogFile logFile;
    // The records as loaded or last saved, to tell the user's removals from records that came since.
    LogRows loadedRows;
    bool restoringRowOrder = false;
    bool edited = false;
    // The split days were corrected since the load: the save is journaled as that correction.
    bool splitDaysCorrected = false;
    const Clock* removalClock = nullptr;
};
