#pragma once

#include "ReasonPrompt.h"

#include <QStringList>

#include <optional>

// Answers every question for a reason while it lives, with answer (empty: none given; nothing:
// cancelled), and remembers what was asked.
class ReasonRecorder {
public:
    ReasonRecorder()
    {
        ReasonPrompt::setHandler([this](const QString& text) {
            questions << text;
            return answer;
        });
    }
    ~ReasonRecorder() { ReasonPrompt::setHandler({}); }
    ReasonRecorder(const ReasonRecorder&) = delete;
    ReasonRecorder& operator=(const ReasonRecorder&) = delete;

    QStringList questions;
    std::optional<QString> answer = QString();
};
