#pragma once

#include "MessageBox.h"

#include <QList>

// Answers every message box while it lives and remembers what was asked. Answers are taken from
// the queue in order; once it is empty, the default button is pressed.
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        MessageBox::setHandler([this](const MessageBox::Request& request) {
            requests << request;
            if (onShow)
                onShow(request);
            return answers.isEmpty() ? request.defaultButton : answers.takeFirst();
        });
    }
    ~MessageBoxRecorder() { MessageBox::setHandler({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    QList<MessageBox::Request> requests;
    QList<int> answers;
    // Runs while a box is "open", like a nested event loop would let ticks run.
    std::function<void(const MessageBox::Request&)> onShow;

    QStringList captions() const
    {
        QStringList result;
        for (const auto& r : requests)
            result << r.caption;
        return result;
    }
};
