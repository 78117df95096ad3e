#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// The log table's records. Each row keeps its five cells back to back in one string with their end
// offsets, so that a log of many years costs little more memory than its text.
class LogRows {
public:
    static constexpr int columnCount = 5;
    static constexpr int overtimeColumn = 3;

    // The icon of the overtime cell, chosen once when the record is loaded.
    enum class Mark : quint8 { None, Negative, Positive };

    int rowCount() const { return int(rows.size()); }
    QStringView field(int row, int column) const;
    QStringList fields(int row) const;
    Mark mark(int row) const { return rows[size_t(row)].mark; }

    // Takes the first five fields; a record that reaches the overtime column gets its mark.
    void appendRecord(const QStringList& fields);
    void reserve(int count) { rows.reserve(size_t(count)); }
    void setField(int row, int column, const QString& text);
    void insertEmptyRows(int row, int count);
    void removeRows(int row, int count);
    void moveRow(int from, int to);

    // The overtime column summed in minutes, saturated at the 64-bit limits.
    qint64 overtimeMinutes() const;

private:
    struct Row {
        QString text;
        std::array<qsizetype, columnCount> ends{};
        Mark mark = Mark::None;
    };

    std::vector<Row> rows;
};
