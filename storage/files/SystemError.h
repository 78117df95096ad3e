#pragma once

#include <QCoreApplication>
#include <QString>

// The reason of a failed file operation in the user's words: the system's own texts are English
// and, for a short write on a full disk, often no more than "Unknown error".
class SystemError {
    Q_DECLARE_TR_FUNCTIONS(SystemError)

public:
    static QString text(int errorNumber);
    // For a device, a FIFO or a socket where a file was to be written.
    static QString notRegularText();
};
