#pragma once

#include "LawFinding.h"

#include <QList>

class QTextCursor;

// The part "Prüfung" of a printed page: what the law check found in the period, a line each, or
// that it found nothing.
class CheckSection {
public:
    static void add(QTextCursor& cursor, const QList<LawFinding>& findings);
};
