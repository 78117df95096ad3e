/*
 * Guards the target against the log, writes the content and reports what went wrong. OutputTarget
 * and OutputFile answer with a text: empty means success, anything else becomes the message shown.
 * refused can also be called alone, before content is made.
 */
#include "ExportFile.h"

#include "MessageBox.h"
#include "OutputFile.h"
#include "OutputTarget.h"

bool ExportFile::refused(QWidget* parent, const QString& logFileName, const QString& fileName)
{
    const QString refusal = OutputTarget::guarding(logFileName).refusal(fileName);
    if (!refusal.isEmpty())
        MessageBox::warning(parent, tr("Dateisystem Fehler! ") + fileName, refusal + QLatin1Char('.'));
    return !refusal.isEmpty();
}

bool ExportFile::write(QWidget* parent, const QString& logFileName, const QString& fileName, const QByteArray& content)
{
    // refused has already shown its box, so the caller needs no second message.
    if (refused(parent, logFileName, fileName))
        return false;
    // Looked at again when the file is placed: the name may have changed while the pages rendered.
    const QString failure = OutputFile::write(OutputTarget::guarding(logFileName), fileName, content);
    if (failure.isEmpty())
        return true;
    MessageBox::warning(parent, tr("Dateisystem Fehler! ") + fileName, failure + QLatin1Char('.'));
    return false;
}
