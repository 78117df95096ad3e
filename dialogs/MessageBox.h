#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every message box of the program goes through here, so that tests can answer them without a
// modal loop. Returns the index of the pressed button; a box without buttons has the single OK button.
class MessageBox {
public:
    enum class Icon { Information, Warning };

    struct Request {
        Icon icon;
        QWidget* parent;
        QString caption;
        QString text;
        QStringList buttons;
        int defaultButton;
        int escapeButton;
    };
    using Handler = std::function<int(const Request&)>;

    static int information(QWidget* parent, const QString& caption, const QString& text,
                           const QStringList& buttons = {}, int defaultButton = 0, int escapeButton = -1);
    static int warning(QWidget* parent, const QString& caption, const QString& text, const QStringList& buttons = {},
                       int defaultButton = 0, int escapeButton = -1);

    // An empty handler restores the real boxes.
    static void setHandler(Handler handler);

    // What a box can show of a text: overlong lines lose their middle, surplus lines their end, and
    // overlong words get invisible break points. A box laying out megabytes of a hostile file name
    // would freeze the program.
    static QString shortened(const QString& text);

private:
    static int show(const Request& request);
    static int exec(const Request& request);
};
