#pragma once

#include <QByteArray>
#include <QVariantMap>

// Reads the text of an INI file as QSettings reads its IniFormat files: the same lines, sections,
// quotes, escapes, lists and @-types, the same keys and values. QSettings itself reads only files,
// and only once per file name; the settings are read at every start and after every change.
class IniText {
public:
    struct Parsed {
        // False for a section header without its closing bracket, the one fault QSettings reports.
        bool wellFormed = true;
        QVariantMap values;
    };

    static Parsed parse(const QByteArray& text);
};
