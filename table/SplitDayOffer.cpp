/*
 * Finds days whose overtime was charged too often and replaces it in the table once the user
 * agrees. refresh() looks for them and shows or hides the button; a click runs offer(), which
 * works out the new values, asks with the text from daysText() and writes them through the model.
 * The days and the rule found by refresh() are kept for the click, so refresh() has to follow
 * every load of other rows.
 */
#include "SplitDayOffer.h"

#include "FlexBalance.h"
#include "FlexSettings.h"
#include "LogTableModel.h"
#include "MessageBox.h"
#include "SettingsStore.h"

#include <QPushButton>
#include <QTimeZone>

namespace {
// Enough to see what is meant; the rest are counted.
constexpr int daysNamed = 12;
} // namespace

SplitDayOffer::SplitDayOffer(LogTableModel* model, QWidget* table)
    : QObject(table)
    , model(model)
    , table(table)
    , offerButton(new QPushButton(tr("Geteilte Tage korrigieren..."), table))
{
    offerButton->setObjectName(QStringLiteral("ButtonSplitDays"));
    offerButton->setAutoDefault(false);
    offerButton->setToolTip(tr("Tage mit Pause, an denen jeder Eintrag das ganze Soll abzog"));
    offerButton->hide();
    connect(offerButton, &QPushButton::clicked, this, &SplitDayOffer::offer);
}

void SplitDayOffer::refresh()
{
    SettingsStore store;
    store.load();
    rule = FlexSettings::fromStore(store).dayRule();
    // Only found here; corrected when the user asks, so that opening a long log stays quick.
    days = SplitDayCorrection::find(model->rows(), rule);
    offerButton->setVisible(!days.isEmpty());
}

QString SplitDayOffer::daysText() const
{
    QStringList lines;
    qint64 change = 0;
    for (const SplitDayCorrection::Day& day : days) {
        // Added up for every day, including those past the twelve named: with 15 days the box
        // lists 12 and counts 3, yet its new total covers all 15.
        change += day.after - day.before;
        if (lines.size() < daysNamed)
            lines << tr("%1: %2 statt %3")
                         .arg(day.day.toString(QStringLiteral("dd.MM.yyyy")), FlexBalance::signedText(day.after),
                              FlexBalance::signedText(day.before));
    }
    if (days.size() > daysNamed)
        lines << tr("und %1 weitere Tage").arg(days.size() - daysNamed);
    const qint64 total = model->rows().overtimeMinutes();
    lines << QString() << tr("Überstunden gesamt: vorher %1, nachher %2")
                              .arg(FlexBalance::signedText(total), FlexBalance::signedText(total + change));
    return lines.join(QLatin1Char('\n'));
}

void SplitDayOffer::offer()
{
    // Worked out against the rows as they stand at the click, since they may have been edited
    // after refresh(). If no day is left, there is nothing to ask.
    days = SplitDayCorrection::corrected(days, model->rows(), rule, QTimeZone::systemTimeZone());
    if (days.isEmpty()) {
        offerButton->hide();
        return;
    }
    const QString text = tr("An diesen Tagen mit Pause zog jeder Eintrag das ganze Soll ab; richtig zählt es "
                            "einmal am Tag:\n\n%1\n\nDie Tabelle wird geändert; gespeichert wird mit OK.")
                             .arg(daysText());
    if (MessageBox::information(table, tr("Geteilte Tage korrigieren"), text, {tr("&Korrigieren"), tr("&Abbrechen")},
                                0, 1) != 0)
        return;
    // rows and overtime run in parallel, one new value per row. Going through setData() marks the
    // day as set by hand where a field changes, so later time corrections leave it alone.
    for (const SplitDayCorrection::Day& day : std::as_const(days)) {
        for (qsizetype i = 0; i < day.rows.size(); ++i)
            model->setData(model->index(day.rows.at(i), LogRows::overtimeColumn),
                           FlexBalance::signedText(day.overtime.at(i)));
    }
    days.clear();
    offerButton->hide();
    emit corrected();
}
