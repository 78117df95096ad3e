/*
 * Turns an errno value into words for the user, with own texts for common file errors and the C
 * library's text for the others.
 */
#include "SystemError.h"

#include <cerrno>
#include <cstring>

QString SystemError::text(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return tr("kein Platz mehr auf dem Datenträger");
    case EDQUOT:
        return tr("Speicherkontingent erschöpft");
    // Worded for writing, where a file that is missing gets created and so only its folder can be
    // absent.
    case ENOENT:
        return tr("Ordner nicht vorhanden");
    case ENOTDIR:
        return tr("ein Teil des Pfades ist kein Ordner");
    case EACCES:
    case EPERM:
        return tr("keine Berechtigung");
    case EROFS:
        return tr("Datenträger nur lesbar");
    case EISDIR:
        return tr("ist ein Ordner");
    case ENAMETOOLONG:
        return tr("Name zu lang");
    case EFBIG:
        return tr("Datei zu groß");
    case EIO:
        return tr("Ein-/Ausgabefehler des Datenträgers");
    // No error was recorded; strerror() would call this a success in the middle of a failure
    // message.
    case 0:
        return tr("unbekannter Fehler");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString SystemError::notRegularText()
{
    return tr("keine gewöhnliche Datei");
}
