/*
 * Lists the findings, each item carrying its date, and emits dayChosen with that date when an item
 * is activated. setFindings replaces the whole list.
 */
#include "CheckPanel.h"

#include "LawCheck.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int shownLines = 4;
} // namespace

CheckPanel::CheckPanel(QWidget* parent)
    : QGroupBox(LawCheck::title(), parent)
    , lines(new QListWidget(this))
{
    setObjectName(QStringLiteral("check"));
    lines->setObjectName(QStringLiteral("findings"));
    lines->setAccessibleName(LawCheck::title());
    // A few lines and a scroll bar: a year of night shifts must not push the table away.
    lines->setMaximumHeight(lines->fontMetrics().height() * (shownLines + 1) + 2 * lines->frameWidth());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines);
    connect(lines, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit dayChosen(item->data(Qt::UserRole).toDate()); });
}

void CheckPanel::setFindings(const QList<LawFinding>& findings)
{
    lines->clear();
    // This line carries no date: activating it emits dayChosen with an invalid one.
    if (findings.isEmpty())
        lines->addItem(LawCheck::noneText());
    for (const LawFinding& finding : findings) {
        // Given the list as its parent, the item is appended to it and owned by it; clear()
        // deletes it.
        auto* item = new QListWidgetItem(finding.shownLine(), lines);
        item->setData(Qt::UserRole, finding.date);
    }
}
