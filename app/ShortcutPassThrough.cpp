#include "ShortcutPassThrough.h"

#include <QKeyEvent>

ShortcutPassThrough::ShortcutPassThrough(const QList<QKeySequence>& sequences, QObject* watched)
    : QObject(watched)
    , sequences(sequences)
{
    watched->installEventFilter(this);
}

bool ShortcutPassThrough::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // An override left unaccepted goes on to the shortcut map instead of the widget.
        if (sequences.contains(QKeySequence(key->keyCombination()))) {
            key->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
