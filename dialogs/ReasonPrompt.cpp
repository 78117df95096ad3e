/*
 * Asks for a one-line reason, through the installed handler if there is one, else through an input
 * dialog.
 */
#include "ReasonPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {
ReasonPrompt::Handler& handler()
{
    static ReasonPrompt::Handler installed;
    return installed;
}
} // namespace

std::optional<QString> ReasonPrompt::ask(QWidget* parent, const QString& text)
{
    if (handler())
        return handler()(text);
    bool ok = false;
    const QString reason = QInputDialog::getText(parent, tr("Grund der Änderung"), text, QLineEdit::Normal, {}, &ok);
    if (!ok)
        return std::nullopt;
    // Only the dialog's text is tidied, a handler's is not: "  late   bus " becomes "late bus".
    return reason.simplified();
}

void ReasonPrompt::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}
