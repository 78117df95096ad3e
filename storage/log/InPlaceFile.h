#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QString>

// Rewrites an existing file in place, for where replacing it would do harm or cannot be done: a
// file with further hard links (a replacement would cut them), or one in a directory that takes no
// new file. The space is reserved first where the file system can; should a write still fail, the
// old content is written back, so that the file is never left half new.
class InPlaceFile {
public:
    static AtomicFile::Result write(const QString& path, const QByteArray& content, QString* errorText = nullptr);

    // More than one name refers to the file.
    static bool hasOtherLinks(const QString& path);
};
