#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

// Lets the window's shortcuts win over a text field's own use of the same keys (Ctrl+A selects all
// in a line edit, but here it opens the about box).
class ShortcutPassThrough : public QObject {
    Q_OBJECT

public:
    ShortcutPassThrough(const QList<QKeySequence>& sequences, QObject* watched);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> sequences;
};
