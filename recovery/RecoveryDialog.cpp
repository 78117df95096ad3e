#include "RecoveryDialog.h"

#include "RunningDay.h"
#include "SectionTyping.h"
#include "TitleRoom.h"
#include "WindowPlace.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The field edits wall-clock parts; in UTC they never fall into a summer-time gap of the machine's zone.
QDateTime wallClock(const QDateTime& moment)
{
    return QDateTime(moment.date(), moment.time(), Qt::UTC);
}
} // namespace

RecoveryDialog::RecoveryDialog(const RecoveryQuestion::Request& request)
    : QDialog(request.parent)
    , zoneReference(request.suggested)
    , chosen(request.offerKeepRunning ? RecoveryQuestion::Choice::KeepRunning : RecoveryQuestion::Choice::Record)
{
    setObjectName(QStringLiteral("recovery"));
    WindowPlace::keep(this, QStringLiteral("recovery"));
    setWindowTitle(request.caption);
    TitleRoom::fit(this);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(request.text, this);
    label->setObjectName(QStringLiteral("recoveryText"));
    layout->addWidget(label);

    goEdit = new QDateTimeEdit(this);
    goEdit->setObjectName(QStringLiteral("goTimeEdit"));
    goEdit->setTimeSpec(Qt::UTC);
    // A span across midnight needs the date to say which 07:00 is meant.
    const bool oneDate = request.earliest.date() == request.latest.date();
    goEdit->setDisplayFormat(oneDate ? QStringLiteral("HH:mm:ss") : QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    goEdit->setDateTimeRange(wallClock(request.earliest), wallClock(request.latest));
    goEdit->setDateTime(wallClock(request.suggested));
    SectionTyping::install(goEdit);
    label->setBuddy(goEdit);
    layout->addWidget(goEdit);

    // One role for all keeps them in the order of the question, on every platform.
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* record = buttons->addButton(tr("&Eintragen"), QDialogButtonBox::ActionRole);
    QPushButton* discard = buttons->addButton(tr("&Verwerfen"), QDialogButtonBox::ActionRole);
    record->setObjectName(QStringLiteral("record"));
    discard->setObjectName(QStringLiteral("discard"));
    record->setDefault(true);
    connect(record, &QPushButton::clicked, this, [this] { choose(RecoveryQuestion::Choice::Record); });
    connect(discard, &QPushButton::clicked, this, [this] { choose(RecoveryQuestion::Choice::Discard); });
    if (request.offerKeepRunning) {
        QPushButton* keep = buttons->addButton(tr("&Weiterlaufen"), QDialogButtonBox::ActionRole);
        keep->setObjectName(QStringLiteral("keepRunning"));
        connect(keep, &QPushButton::clicked, this, [this] { choose(RecoveryQuestion::Choice::KeepRunning); });
        // Return after a sleep: whoever wakes the machine is back at work, and nothing is lost either way.
        QPushButton* takeBreak = buttons->addButton(tr("Als &Pause zählen"), QDialogButtonBox::ActionRole);
        takeBreak->setObjectName(QStringLiteral("takeBreak"));
        takeBreak->setToolTip(tr("Bis zum Ruhezustand eintragen und ab jetzt weiterzählen"));
        takeBreak->setDefault(true);
        connect(takeBreak, &QPushButton::clicked, this, [this] { choose(RecoveryQuestion::Choice::Break); });
    }
    layout->addWidget(buttons);
    goEdit->setFocus();
}

// Hands on date and time separately instead of the field's UTC moment: 17:30 in the field is to
// mean 17:30 on the clock of zoneReference, not 17:30 UTC.
RecoveryQuestion::Answer RecoveryDialog::answer() const
{
    const QDateTime wall = goEdit->dateTime();
    return {chosen, RunningDay::atWallClock(wall.date(), wall.time(), zoneReference)};
}

void RecoveryDialog::choose(RecoveryQuestion::Choice choice)
{
    // Stored before accept() ends exec(), so that the caller's answer() sees the clicked button.
    chosen = choice;
    accept();
}
