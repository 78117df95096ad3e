#pragma once

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;

// Asks for an absence: the first and the last day, its kind, and for leave and a Gleittag whether
// it takes half of each day.
class AbsenceDialog : public QDialog {
    Q_OBJECT

public:
    explicit AbsenceDialog(const QDate& today, QWidget* parent = nullptr);

    QDate from() const;
    QDate to() const;
    QString kind() const;
    bool isHalfDay() const;

    QDateEdit* fromEdit;
    QDateEdit* toEdit;
    QComboBox* kindBox;
    QCheckBox* halfDayBox;
    // Says so when the range reaches a year whose holidays are not known.
    QLabel* calendarNote;

private:
    void showCalendarNote();
};
