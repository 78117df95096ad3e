#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The one question for the reason of a late or changed record: one line, which may stay empty.
// Tests answer it through the handler, without a modal loop.
class ReasonPrompt {
    Q_DECLARE_TR_FUNCTIONS(ReasonPrompt)

public:
    // The reason given, empty for none; nothing when the user cancelled.
    using Handler = std::function<std::optional<QString>(const QString& text)>;

    // text says what the reason is asked for.
    static std::optional<QString> ask(QWidget* parent, const QString& text);
    // An empty handler restores the real dialog.
    static void setHandler(Handler handler);
};
