#pragma once

#include "LawFinding.h"

#include <QGroupBox>

class QListWidget;

// The part "Prüfung" of the month and year views: each finding of the period on a line, or that
// there is none. Choosing a line tells which day it is about.
class CheckPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit CheckPanel(QWidget* parent = nullptr);

    void setFindings(const QList<LawFinding>& findings);
    QListWidget* list() const { return lines; }

signals:
    void dayChosen(const QDate& date);

private:
    QListWidget* lines;
};
