#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <vector>

// The log table's records. All cells live back to back as Latin-1, the log's own encoding, in one
// buffer; a row holds only where its text starts and where its cells end, so that a log of many
// years costs little more memory than its file. An edited row's new text goes to the buffer's end.
class LogRows {
public:
    static constexpr int columnCount = 5;
    static constexpr int overtimeColumn = 3;

    // The icon of the overtime cell, chosen once when the record is loaded.
    enum class Mark : quint8 { None, Negative, Positive };

    int rowCount() const { return int(rows.size()); }
    // A cell as text for parsing without a heap allocation: short cells are widened into buffer.
    using FieldBuffer = QVarLengthArray<char16_t, 64>;

    QString field(int row, int column) const;
    QStringView fieldView(int row, int column, FieldBuffer& buffer) const;
    QByteArrayView latin1Field(int row, int column) const { return fieldBytes(rows[size_t(row)], column); }
    QStringList fields(int row) const;
    // The five fields as one value: two rows with equal keys are the same record.
    QByteArray recordKey(int row) const;
    Mark mark(int row) const { return rows[size_t(row)].mark; }

    // Takes the first five fields; a record that reaches the overtime column gets its mark.
    void appendRecord(const QStringList& fields);
    // The same for a Latin-1 line split at every separator, without any quoting: the common case,
    // taken without building a string per field.
    void appendSplitLine(QByteArrayView line, QByteArrayView separator);
    void reserve(int count, qsizetype textBytes = 0);
    void setField(int row, int column, const QString& newText);
    void insertEmptyRows(int row, int count);
    void removeRows(int row, int count);
    void moveRow(int from, int to);

    // The overtime column summed in minutes, saturated at the 64-bit limits.
    qint64 overtimeMinutes() const;

private:
    struct Row {
        qsizetype begin = 0;
        std::array<quint32, columnCount> ends{};
        Mark mark = Mark::None;
    };

    QByteArrayView fieldBytes(const Row& row, int column) const;
    static Mark markOf(QByteArrayView overtime);
    Row& finish(Row& row, int used);
    // Where the next separator begins at or after from, or -1.
    static qsizetype nextSeparator(QByteArrayView line, QByteArrayView separator, qsizetype from);

    std::vector<Row> rows;
    QByteArray text;
};
