#pragma once

#include <QStyledItemDelegate>

// Edits the table's cells under the same rule as the settings fields: only what a Latin-1 line of
// the log can hold, so that nothing is saved as "?" or splits a record.
class Latin1Delegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit Latin1Delegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
