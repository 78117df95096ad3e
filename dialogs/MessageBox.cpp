#include "MessageBox.h"

#include "AppIcon.h"
#include "TitleRoom.h"
#include "WindowPlace.h"

#include <QAbstractButton>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Room for a whole day record of the longest job description, and for a long path.
constexpr qsizetype longestLine = 400;
constexpr qsizetype mostLines = 40;
// A box breaks lines only between words; a longer word (a path) would make it wider than the screen.
constexpr qsizetype longestWord = 80;
const QString gap = QStringLiteral(" [...] ");
const QChar breakOpportunity(0x200B);

QString withoutMiddle(const QString& line)
{
    if (line.size() <= longestLine)
        return line;
    // Each end gets half of what the marker leaves: (400 - 7) / 2 = 196, so a line of 1000
    // characters becomes 196 + 7 + 196 = 399.
    const qsizetype keep = (longestLine - gap.size()) / 2;
    return line.left(keep) + gap + line.right(keep);
}

QString breakLongWords(const QString& line)
{
    QString result;
    result.reserve(line.size() + line.size() / longestWord);
    qsizetype wordLength = 0;
    for (const QChar c : line) {
        wordLength = c.isSpace() ? 0 : wordLength + 1;
        // The break goes before the 81st character, which starts the next count at 1; a word of
        // 161 characters is broken before its 81st and 161st.
        if (wordLength > longestWord) {
            result += breakOpportunity;
            wordLength = 1;
        }
        result += c;
    }
    return result;
}

MessageBox::Handler& handler()
{
    static MessageBox::Handler instance;
    return instance;
}

// Sized as it will show, so that its middle is where it is placed.
void place(QMessageBox& box)
{
    box.adjustSize();
    WindowPlace::centre(&box);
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

QString MessageBox::shortened(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > mostLines) {
        // The fortieth line is given up for the marker: of 50 lines the first 39 stay, followed by
        // "[...]".
        lines.erase(lines.begin() + mostLines, lines.end());
        lines.last() = gap.trimmed();
    }
    // Cutting comes first, since break points would otherwise count towards the line's length
    // limit.
    for (QString& line : lines)
        line = breakLongWords(withoutMiddle(line));
    return lines.join(QLatin1Char('\n'));
}

int MessageBox::show(const Request& request)
{
    Request shown = request;
    // A title bar neither wraps nor shows more than one line.
    shown.caption = withoutMiddle(request.caption);
    shown.text = shortened(request.text);
    // Whatever the box cannot show, such as a day record to enter by hand, stays available in full.
    if (shown.caption.size() < request.caption.size() || shown.text.size() < request.text.size())
        qWarning().noquote() << "Message shortened for display, in full:" << request.caption << '\n' << request.text;
    if (handler())
        return handler()(shown);
    return exec(shown);
}

int MessageBox::exec(const Request& request)
{
    AppIcon::install();
    QMessageBox box(request.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information, request.caption,
                    request.text, QMessageBox::NoButton, request.parent);
    TitleRoom::fit(&box);
    if (request.buttons.isEmpty()) {
        box.setStandardButtons(QMessageBox::Ok);
        place(box);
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
    place(box);
    box.exec();
    const int clicked = int(pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return clicked >= 0 ? clicked : request.escapeButton;
}
