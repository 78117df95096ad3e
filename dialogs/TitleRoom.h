#pragma once

#include <QString>

class QDialog;

// A title bar shows the title on one line between the window's icon and its buttons; a small box
// cuts it ("Abwes...tragen"). Boxes made here are at least as wide as their title needs.
class TitleRoom {
public:
    // The width a title bar needs for title: the text in bold (as most title bars draw it), with
    // room for the icon and three buttons.
    static int widthFor(const QString& title);
    // Widens dialog (a message box too) to its title's width where it is narrower.
    static void fit(QDialog* dialog);
};
