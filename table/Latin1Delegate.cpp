/*
 * Takes the cell editor from the base class and gives it a Latin-1 validator.
 */
#include "Latin1Delegate.h"

#include "Latin1Validator.h"

#include <QLineEdit>

Latin1Delegate::Latin1Delegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* Latin1Delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // An editor of another type fails the cast and stays unchanged. The line edit owns its
    // validator.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        lineEdit->setValidator(new Latin1Validator(lineEdit));
    return editor;
}
