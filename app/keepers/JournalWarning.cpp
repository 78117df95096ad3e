/*
 * Registers a failure handler with the change journal for as long as the object lives, and turns
 * the first failure into a single message box.
 */
#include "JournalWarning.h"

#include "ChangeJournal.h"
#include "MessageBox.h"

#include <QTimer>
#include <QWidget>

JournalWarning::JournalWarning(QWidget* window)
    : window(window)
{
    ChangeJournal::setFailureHandler([this](const QString& journalFileName) { tell(journalFileName); });
}

JournalWarning::~JournalWarning()
{
    // The handler captures this, so it has to be taken out before the object goes.
    ChangeJournal::setFailureHandler({});
}

void JournalWarning::tell(const QString& journalFileName)
{
    if (told)
        return;
    // Set before the timer, so failures arriving before the box shows queue no second one.
    told = true;
    // Told after the write, not while the log's lock is held.
    QTimer::singleShot(0, window, [this, journalFileName] {
        MessageBox::information(window, tr("Änderungsprotokoll nicht beschreibbar"),
                                tr("Das Änderungsprotokoll\n%1\nkann nicht geschrieben werden. Die Protokolldatei wird "
                                   "weiter geschrieben; ihre Änderungen fehlen im Änderungsprotokoll.")
                                    .arg(journalFileName));
    });
}
