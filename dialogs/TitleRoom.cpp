#include "TitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// The window's icon, its three buttons and the margins between them.
constexpr int decorationWidth = 4 * 28 + 24;
} // namespace

int TitleRoom::widthFor(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + decorationWidth;
}

void TitleRoom::fit(QDialog* dialog)
{
    const int width = widthFor(dialog->windowTitle());
    // A message box sizes itself from its text whatever its minimum; a spacer across its grid widens it.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                          grid->columnCount());
        }
        return;
    }
    dialog->setMinimumWidth(qMax(dialog->minimumWidth(), width));
}
