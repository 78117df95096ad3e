#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;

// Asks for an absence: the first and the last day, and its kind.
class AbsenceDialog : public QDialog {
    Q_OBJECT

public:
    explicit AbsenceDialog(const QDate& today, QWidget* parent = nullptr);

    QDate from() const;
    QDate to() const;
    QString kind() const;

    QDateEdit* fromEdit;
    QDateEdit* toEdit;
    QComboBox* kindBox;
};
