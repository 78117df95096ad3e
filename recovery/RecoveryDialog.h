#pragma once

#include "RecoveryQuestion.h"

#include <QDialog>

class QDateTimeEdit;

// The window of the recovery question: the day's text, a field for the go time limited to the span
// the day can have lasted, and the buttons "&Eintragen" (default), "&Verwerfen" and, after a sleep,
// "&Weiterlaufen". Closing it without a button records the shown time after start-up (a recorded day
// can be corrected in the table, a discarded one is gone) and keeps the day running after a sleep.
class RecoveryDialog : public QDialog {
    Q_OBJECT

public:
    explicit RecoveryDialog(const RecoveryQuestion::Request& request);

    RecoveryQuestion::Answer answer() const;

private:
    void choose(RecoveryQuestion::Choice choice);

    QDateTime zoneReference;
    QDateTimeEdit* goEdit = nullptr;
    RecoveryQuestion::Choice chosen;
};
