#include "ExportFile.h"

#include "AtomicFile.h"
#include "MessageBox.h"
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
    if (refused(parent, logFileName, fileName))
        return false;
    QString error;
    if (AtomicFile::write(fileName, content, &error) == AtomicFile::Result::Written)
        return true;
    MessageBox::warning(parent, tr("Dateisystem Fehler! ") + fileName, tr("Kann Datei nicht schreiben: %1").arg(error));
    return false;
}
