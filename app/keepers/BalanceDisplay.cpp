#include "BalanceDisplay.h"

#include "FlexBalance.h"
#include "FlexStatus.h"
#include "MiniButton.h"

#include <QLabel>
#include <QMenuBar>

BalanceDisplay::BalanceDisplay(QMenuBar* menuBar, const QList<QWidget*>& tipped, MiniButton* miniButton)
    : QObject(menuBar)
    , menuBar(menuBar)
    , label(new QLabel(menuBar))
    , tipped(tipped)
    , miniButton(miniButton)
{
    label->setObjectName(QStringLiteral("BalanceLabel"));
    // Small and without margins, so that all four menus keep their room in the narrow window.
    QFont small = label->font();
    small.setPointSize(small.pointSize() - 2);
    label->setFont(small);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The menu bar places its corner at the top; as tall as a menu title, the text sits on their line.
    if (!menuBar->actions().isEmpty())
        label->setMinimumHeight(menuBar->actionGeometry(menuBar->actions().constFirst()).height());
    placeInCorner();
    this->tipped.prepend(label);
}

void BalanceDisplay::placeInCorner()
{
    menuBar->setCornerWidget(label, Qt::TopRightCorner);
    // The account is made after the window's first frame: a child added to a shown bar stays hidden.
    label->show();
}

void BalanceDisplay::show(qint64 balance, const QStringList& accountLines, const WorkClock* runningDay,
                          double autoStopMinutes)
{
    const QString text = FlexBalance::signedText(balance);
    if (label->text() != text) {
        label->setText(text);
        // The menu bar sizes its corner only when it is set; a longer text would be cut off.
        placeInCorner();
    }
    // The leave left and the like stand beside the balance, before the running day's moments.
    QStringList lines = FlexStatus::toolTip(balance, runningDay, autoStopMinutes).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < accountLines.size(); ++i)
        lines.insert(1 + i, accountLines.at(i));
    const QString tip = lines.join(QLatin1Char('\n'));
    // Compared first: a tooltip that is set anew every second would flicker while it is shown.
    if (label->toolTip() == tip)
        return;
    for (QWidget* widget : std::as_const(tipped))
        widget->setToolTip(tip);
    miniButton->setStatusToolTip(tip);
}
