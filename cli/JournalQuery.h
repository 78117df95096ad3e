#pragma once

#include "JournalBook.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

class QTextStream;

// What both journal queries read: the configuration, the log and every computer's journal beside
// it, and the month asked for; the reasons of a failure are said on err.
class JournalQuery {
    Q_DECLARE_TR_FUNCTIONS(JournalQuery)

public:
    // The exit status to return at once, or -1 when everything could be read.
    int read(const QString& monthText, QTextStream& err);

    QByteArray log;
    JournalBook book;
    // Invalid for every month.
    QDate month;
};
