#pragma once

#include <QObject>

class QDateTimeEdit;

// Lets a time or date be typed as it is written. A date-time field moves on by itself when a
// section is full; the separator the user types next would move it on a second time, so that
// "16:45:00" put 45 into the seconds. A separator typed right after such a move is taken as the
// one already passed, and a digit at the start of a full section begins that section anew.
class SectionTyping : public QObject {
    Q_OBJECT

public:
    static void install(QDateTimeEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SectionTyping(QDateTimeEdit* edit);

    QDateTimeEdit* edit;
};
