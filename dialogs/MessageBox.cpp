#include "MessageBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessageBox::Handler& handler()
{
    static MessageBox::Handler instance;
    return instance;
}
} // namespace

int MessageBox::information(QWidget* parent, const QString& caption, const QString& text, const QStringList& buttons,
                            int defaultButton, int escapeButton)
{
    return show({Icon::Information, parent, caption, text, buttons, defaultButton, escapeButton});
}

int MessageBox::warning(QWidget* parent, const QString& caption, const QString& text, const QStringList& buttons,
                        int defaultButton, int escapeButton)
{
    return show({Icon::Warning, parent, caption, text, buttons, defaultButton, escapeButton});
}

void MessageBox::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

int MessageBox::show(const Request& request)
{
    if (handler())
        return handler()(request);
    return exec(request);
}

int MessageBox::exec(const Request& request)
{
    QMessageBox box(request.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information, request.caption,
                    request.text, QMessageBox::NoButton, request.parent);
    if (request.buttons.isEmpty()) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return 0;
    }
    QList<QPushButton*> pushButtons;
    for (const QString& text : request.buttons)
        pushButtons << box.addButton(text, QMessageBox::ActionRole);
    if (request.defaultButton >= 0 && request.defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons.at(request.defaultButton));
    if (request.escapeButton >= 0 && request.escapeButton < pushButtons.size())
        box.setEscapeButton(pushButtons.at(request.escapeButton));
    box.exec();
    const int clicked = int(pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return clicked >= 0 ? clicked : request.escapeButton;
}
