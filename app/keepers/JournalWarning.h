#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Tells the user, once per run, that the change journal cannot be written: the day is recorded
// all the same, but its change leaves no trace until the journal can be written again.
class JournalWarning {
    Q_DECLARE_TR_FUNCTIONS(JournalWarning)

public:
    explicit JournalWarning(QWidget* window);
    ~JournalWarning();
    JournalWarning(const JournalWarning&) = delete;
    JournalWarning& operator=(const JournalWarning&) = delete;

private:
    void tell(const QString& journalFileName);

    QWidget* window;
    bool told = false;
};
