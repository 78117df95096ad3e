#pragma once

#include <QString>

#include <functional>

class QWidget;

// The table's file dialogs go through here, so that tests can choose a file without a modal loop.
// Both return a null text when the user cancels.
class FileDialog {
public:
    enum class Kind { Open, Save };
    using Handler = std::function<QString(Kind)>;

    static QString getOpenFileName();
    static QString getSaveFileName();
    // An export: the dialog proposes fileName and shows only files matching filter ("PDF (*.pdf)").
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                   const QString& filter);
    // The log: an existing file or a new name, taken without asking to replace it (it is appended to).
    static QString getLogFileName(QWidget* parent, const QString& caption, const QString& fileName);

    // An empty handler restores the real dialogs.
    static void setHandler(Handler handler);
};
