#pragma once

#include "DayRule.h"
#include "LogRows.h"
#include "RecordHistory.h"
#include "TimeCorrection.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QPixmap>
#include <QSet>
#include <QStringList>

#include <optional>

// The log table's five columns over compact rows. Cells are edited in place; the overtime column
// shows the icon that was chosen when its record was loaded. Records that overlap in time with
// another of their day (two computers' versions after a merge) are marked. A come or go time
// changed here gives the day's records their shares again; an overtime typed in by hand is kept,
// and its day is marked as set by hand. A row's tooltip tells what the change journal knows of it.
class LogTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit LogTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Moves a single row per call; any other count is refused.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    void setHeaderLabels(const QStringList& labels);
    void setOvertimeIcons(const QPixmap& negative, const QPixmap& positive);

    const LogRows& rows() const { return logRows; }
    void setRows(LogRows rows);
    // The log whose change journals give each row's history in its tooltip; read when first asked.
    void setJournalSource(const QString& logFileName, const QString& separator);
    // How the days are counted when a time is corrected.
    void setDayCounting(const DayRule& rule, bool legalBreaks);

signals:
    // The days a corrected time touched, with their overtime before and after.
    void timeCorrected(const QList<TimeCorrection::Day>& days);

private:
    bool overlaps(int row) const;
    bool isUndated(int row) const;
    QString toolTip(int row) const;
    QString historyText(int row) const;
    bool isSetByHand(int row) const;
    bool correctTime(const QModelIndex& index, const QString& value);

    LogRows logRows;
    mutable QSet<int> overlapping;
    mutable bool marksStale = true;
    DayRule rule;
    bool legalBreaks = false;
    QSet<QDate> setByHand;
    QHash<QDate, double> dayTargets;
    QStringList headerLabels;
    QPixmap negativeIcon;
    QPixmap positiveIcon;
    QString journalLog;
    QString journalSeparator;
    mutable std::optional<RecordHistory> history;
};
