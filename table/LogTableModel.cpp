/*
 * Serves the log's rows to a Qt table view and turns edits back into changes of those rows. Reads
 * go through data(), which draws colours, icons and tooltips from checks on the row; edits go
 * through setData(), which sends come and go times to correctTime() and stores other columns
 * directly. Overlap marks and the journal's history are costly, so both are worked out on demand
 * and cached: a change signal makes the marks stale, setJournalSource() drops the history.
 * setDayCounting() has to come before a time is corrected, since the correction counts by that
 * rule.
 */
#include "LogTableModel.h"

#include "DayRule.h"
#include "JournalBook.h"
#include "LogFile.h"
#include "LogMerge.h"
#include "LogRecord.h"
#include "RegularFile.h"

#include <QBrush>
#include <QColor>
#include <QTimeZone>

namespace {
constexpr int comeColumn = 1;
constexpr int goColumn = 2;
} // namespace

LogTableModel::LogTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Every change can make or part an overlap; the marks are found again when next drawn.
    connect(this, &LogTableModel::modelReset, this, [this] { marksStale = true; });
    connect(this, &LogTableModel::dataChanged, this, [this] { marksStale = true; });
    connect(this, &LogTableModel::rowsInserted, this, [this] { marksStale = true; });
    connect(this, &LogTableModel::rowsRemoved, this, [this] { marksStale = true; });
    connect(this, &LogTableModel::rowsMoved, this, [this] { marksStale = true; });
}

bool LogTableModel::overlaps(int row) const
{
    // Drawing asks this for each cell, so the search over all rows runs once per change and
    // further calls only look up the set. It fills mutable members from a const method; code that
    // alters logRows without one of the model's signals would leave old marks standing.
    if (marksStale) {
        const QList<int> rows = LogMerge::overlappingRows(logRows);
        overlapping = QSet<int>(rows.cbegin(), rows.cend());
        marksStale = false;
    }
    return overlapping.contains(row);
}

bool LogTableModel::isUndated(int row) const
{
    // An empty row is no record; one with an overtime but no date counts all the same.
    LogRows::FieldBuffer buffer;
    // One buffer can serve both calls because the test of the overtime is finished before the date
    // is fetched. An overtime of blanks alone counts as empty.
    return !logRows.fieldView(row, LogRows::overtimeColumn, buffer).trimmed().isEmpty() &&
           !DayRule::recordDate(logRows.fieldView(row, 0, buffer)).isValid();
}

bool LogTableModel::isSetByHand(int row) const
{
    // The empty set is tested first, so that an untouched table does not work out the row's day
    // for every cell drawn.
    return !setByHand.isEmpty() && setByHand.contains(rule.entry(logRows, row).day);
}

QString LogTableModel::toolTip(int row) const
{
    QStringList texts;
    if (overlaps(row))
        texts << tr("Überschneidet sich mit einem anderen Eintrag dieses Tages");
    if (TimeCorrection::hasUnreadableTime(logRows, row))
        texts << tr("Zeit nicht lesbar: die Überstunden bleiben, wie sie eingetragen sind");
    if (isSetByHand(row))
        texts << tr("Überstunden dieses Tages von Hand gesetzt: sie bleiben, wenn Zeiten geändert werden");
    if (isUndated(row))
        texts << tr("Datum nicht lesbar: zählt in der Summe und im Gleitzeitkonto, aber zu keinem Tag");
    const QString journal = historyText(row);
    if (!journal.isEmpty())
        texts << journal;
    return texts.join(QLatin1Char('\n'));
}

void LogTableModel::setJournalSource(const QString& logFileName, const QString& separator)
{
    journalLog = logFileName;
    journalSeparator = separator;
    // The cached history belongs to the former log; the next tooltip builds it anew.
    history.reset();
}

QString LogTableModel::historyText(int row) const
{
    if (journalLog.isEmpty())
        return {};
    if (!history) {
        // Read on the first tooltip, not with the table: a long journal must not slow its opening.
        QByteArray log;
        JournalBook book;
        if (RegularFile::read(journalLog, LogFile::maxSize, log) != RegularFile::Status::Read ||
            !book.read(journalLog, log))
            book = JournalBook();
        // Kept even when the log or its journals could not be read, so a failure costs one attempt
        // and not one per tooltip. Only setJournalSource() leads to another try.
        history = RecordHistory(book);
    }
    if (!history->hasJournal())
        return {};
    QStringList fields;
    for (int column = 0; column < LogRows::columnCount; ++column)
        fields << logRows.field(row, column);
    // The table's empty rows, such as the one for a new entry, are no records and have no history
    // to look up.
    if (fields.join(QString()).trimmed().isEmpty())
        return {};
    // The history is looked up by the record's whole line, so the row is joined again with the
    // log's separator and in Latin-1. It uses the fields as they stand in the table now, unsaved
    // edits included.
    const QByteArray record = LogRecord::join(fields, journalSeparator).toLatin1();
    const QString marks = history->marksText(record);
    QStringList lines = history->of(record).steps;
    if (!marks.isEmpty())
        lines.prepend(marks);
    return lines.join(QLatin1Char('\n'));
}

int LogTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell; Qt's views expect 0 for a valid parent.
    return parent.isValid() ? 0 : logRows.rowCount();
}

int LogTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LogRows::columnCount;
}

QVariant LogTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return logRows.field(index.row(), index.column());
    // The column is not asked for, so an overlap colours the whole row, while the text colours
    // below are limited to the cells they concern.
    if (role == Qt::BackgroundRole && overlaps(index.row()))
        return QBrush(QColor(255, 200, 120));
    if (role == Qt::ToolTipRole) {
        const QString text = toolTip(index.row());
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    if (role == Qt::ForegroundRole && TimeCorrection::hasUnreadableTime(logRows, index.row()) &&
        (index.column() == comeColumn || index.column() == goColumn))
        return QBrush(QColor(200, 40, 40));
    if (role == Qt::ForegroundRole && isSetByHand(index.row()) && index.column() == LogRows::overtimeColumn)
        return QBrush(QColor(30, 60, 200));
    if (role == Qt::ForegroundRole && isUndated(index.row()) && index.column() == 0)
        return QBrush(QColor(200, 40, 40));
    if (role == Qt::DecorationRole && index.column() == LogRows::overtimeColumn) {
        switch (logRows.mark(index.row())) {
        case LogRows::Mark::Negative:
            return negativeIcon;
        case LogRows::Mark::Positive:
            return positiveIcon;
        case LogRows::Mark::None:
            break;
        }
    }
    return QVariant();
}

bool LogTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // An editor closed without a change changes nothing, and sets nothing by hand.
    if (text == logRows.field(index.row(), index.column()))
        return true;
    // Times leave here before the plain store below: they may change the overtime of other rows,
    // which setField() for a single cell would miss.
    if (index.column() == comeColumn || index.column() == goColumn)
        return correctTime(index, text);
    if (index.column() == LogRows::overtimeColumn) {
        const QDate day = rule.entry(logRows, index.row()).day;
        // The day goes into the set before dataChanged is emitted, so that the repaint already
        // shows the overtime in its hand-set colour. A row without a readable day is stored but
        // marks nothing.
        if (day.isValid())
            setByHand.insert(day);
    }
    logRows.setField(index.row(), index.column(), text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool LogTableModel::correctTime(const QModelIndex& index, const QString& value)
{
    // The new time is handed to apply() together with the rows and is not stored here separately.
    // The days set by hand go along so that their overtime can be left alone, and dayTargets is
    // kept between corrections until setRows() clears it.
    const QList<TimeCorrection::Day> days =
        TimeCorrection::apply(logRows, index.row(), index.column(), value, rule, QTimeZone::systemTimeZone(),
                              legalBreaks, setByHand, dayTargets);
    // The marks and the overtime of other rows of the day change with it.
    emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, LogRows::columnCount - 1));
    // Sent after dataChanged, so a listener that adds up the overtime finds the corrected rows.
    if (!days.isEmpty())
        emit timeCorrected(days);
    return true;
}

void LogTableModel::setDayCounting(const DayRule& newRule, bool breaks)
{
    // Neither recounts rows nor signals a change; overtime already in the table stays until a time
    // is corrected.
    rule = newRule;
    legalBreaks = breaks;
}

Qt::ItemFlags LogTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, and columns without a label, fall through to Qt's default, which numbers them
    // from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headerLabels.size())
        return headerLabels.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool LogTableModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    // Qt wants the last new row, not the one after it: two rows inserted at 3 are announced as 3
    // to 4. The rows may change only between the begin and end calls, or views and selections lose
    // their place.
    beginInsertRows(parent, row, row + count - 1);
    logRows.insertEmptyRows(row, count);
    endInsertRows();
    return true;
}

bool LogTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // With five rows, removing two from row 3 reaches 5 and is allowed; removing three would reach
    // 6 and is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    logRows.removeRows(row, count);
    endRemoveRows();
    return true;
}

bool LogTableModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild)
{
    if (count != 1 || sourceRow < 0 || sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Qt refuses a move that would leave the row where it is, to its own place or just behind
    // itself; nothing has been changed by then.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationChild))
        return false;
    // destinationChild counts with the row still in its old place. Moving row 1 in front of row 4
    // takes it out first, so it lands at 3; a move upwards needs no such step back.
    logRows.moveRow(sourceRow, destinationChild > sourceRow ? destinationChild - 1 : destinationChild);
    endMoveRows();
    return true;
}

void LogTableModel::setHeaderLabels(const QStringList& labels)
{
    headerLabels = labels;
    emit headerDataChanged(Qt::Horizontal, 0, LogRows::columnCount - 1);
}

void LogTableModel::setOvertimeIcons(const QPixmap& negative, const QPixmap& positive)
{
    negativeIcon = negative;
    positiveIcon = positive;
}

void LogTableModel::setRows(LogRows rows)
{
    beginResetModel();
    logRows = std::move(rows);
    // Hand-set days and day targets were gathered for the former rows and would wrongly steer
    // corrections in the new ones.
    setByHand.clear();
    dayTargets.clear();
    endResetModel();
}
