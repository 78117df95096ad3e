#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

// The kinds of absence as the log's job field holds them ("Urlaub", "Gleittag (halber Tag)"), and
// what a record's job says about its day. The absence entry writes them; the leave account and the
// year view read them.
class AbsenceKinds {
    Q_DECLARE_TR_FUNCTIONS(AbsenceKinds)

public:
    enum class Kind { None, Leave, HalfLeave, Sick, FlexDay, HalfFlexDay, Other };

    static QString leave();
    static QString sick();
    static QString flexDay();
    // In the order the absence entry offers them.
    static QStringList all();
    // Only leave and a Gleittag can be taken for half a day.
    static bool hasHalfDay(const QString& kind);
    static QString halfDay(const QString& kind);
    static Kind of(QStringView job);
};
