#include "SectionTyping.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

SectionTyping::SectionTyping(QDateTimeEdit* edit)
    : QObject(edit)
    , edit(edit)
{
    edit->installEventFilter(this);
    // A date typed first lands its time inside the range, instead of the whole entry going back.
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void SectionTyping::install(QDateTimeEdit* edit)
{
    new SectionTyping(edit);
}

bool SectionTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit || event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    auto* line = edit->findChild<QLineEdit*>();
    if (typed.size() != 1 || typed.at(0).isLetter() || !line)
        return false;
    const QString text = line->text();
    const int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const bool sectionStart = at == 0 || (at <= text.size() && !text.at(at - 1).isDigit());
    if (!typed.at(0).isDigit())
        // Right behind that separator the cursor stands at the start of a section already.
        return at > 0 && text.at(at - 1) == typed.at(0);
    // A digit typed at the start of a full section begins it anew, as it would in a selected one.
    if (!line->hasSelectedText() && sectionStart && at < text.size() && text.at(at).isDigit()) {
        int end = at;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        line->setSelection(at, end - at);
    }
    return false;
}
