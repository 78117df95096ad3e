#pragma once

#include "JournalLine.h"

#include <QByteArray>
#include <QList>

// The readable lines of a journal's bytes, in their order.
inline QList<JournalLine> linesOf(const QByteArray& bytes)
{
    QList<JournalLine> lines;
    for (const QByteArray& text : bytes.split('\n')) {
        JournalLine line;
        if (!text.isEmpty() && JournalLine::parse(text, line))
            lines << line;
    }
    return lines;
}
