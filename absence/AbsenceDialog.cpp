/*
 * Builds a form for a date range, a kind of absence and a half-day choice. The constructor wires
 * the fields so that they correct each other: the two dates push one another, the kind switches
 * the half-day box on or off, and each date change refreshes the note about holidays. Nothing is
 * stored here; the accessors read the widgets directly and so give what the fields hold at the
 * moment of the call.
 */
#include "AbsenceDialog.h"

#include "AbsenceKind.h"
#include "PublicHolidays.h"
#include "SectionTyping.h"
#include "TitleRoom.h"
#include "WindowPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {
QDateEdit* newDateEdit(const QDate& date, QWidget* parent)
{
    auto* edit = new QDateEdit(date, parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    SectionTyping::install(edit);
    return edit;
}
} // namespace

AbsenceDialog::AbsenceDialog(const QDate& today, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AbsenceDialog"));
    WindowPlace::keep(this, QStringLiteral("absence"));
    setWindowTitle(tr("Abwesenheit eintragen"));
    TitleRoom::fit(this);
    auto* form = new QFormLayout(this);
    fromEdit = newDateEdit(today, this);
    fromEdit->setObjectName(QStringLiteral("fromEdit"));
    toEdit = newDateEdit(today, this);
    toEdit->setObjectName(QStringLiteral("toEdit"));
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("kindBox"));
    kindBox->addItems(AbsenceKind::kinds());
    form->addRow(tr("&Von:"), fromEdit);
    form->addRow(tr("&Bis:"), toEdit);
    halfDayBox = new QCheckBox(tr("&halber Tag"), this);
    halfDayBox->setObjectName(QStringLiteral("halfDayBox"));
    form->addRow(tr("&Art:"), kindBox);
    form->addRow(QString(), halfDayBox);
    // Only leave and a Gleittag come in halves.
    const auto offerHalfDay = [this] { halfDayBox->setEnabled(AbsenceKind::hasHalfDay(kindBox->currentText())); };
    connect(kindBox, &QComboBox::currentTextChanged, this, offerHalfDay);
    // Run once by hand: the signal reports only later changes, and the box must already fit the
    // kind shown first.
    offerHalfDay();
    // A range ends no earlier than it starts; moving its start drags its end along.
    connect(fromEdit, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (toEdit->date() < date)
            toEdit->setDate(date);
    });
    // The mirror case: with 10.03. to 12.03. entered, an end of 08.03. pulls the start back to
    // 08.03. as well. The comparison also ends the exchange, because the start's own signal then
    // finds equal dates and changes nothing.
    connect(toEdit, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (fromEdit->date() > date)
            fromEdit->setDate(date);
    });
    calendarNote = new QLabel(this);
    calendarNote->setObjectName(QStringLiteral("calendarNote"));
    calendarNote->setWordWrap(true);
    form->addRow(calendarNote);
    // Connected after the two handlers above: Qt calls slots in the order of connection, so the
    // note is worked out from the corrected range.
    connect(fromEdit, &QDateEdit::dateChanged, this, &AbsenceDialog::showCalendarNote);
    connect(toEdit, &QDateEdit::dateChanged, this, &AbsenceDialog::showCalendarNote);
    showCalendarNote();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* enter = buttons->addButton(tr("Eintragen"), QDialogButtonBox::AcceptRole);
    enter->setObjectName(QStringLiteral("enter"));
    enter->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void AbsenceDialog::showCalendarNote()
{
    // Days of a year without known holidays are entered as working days; the user should know.
    const int from = fromEdit->date().year();
    const int to = toEdit->date().year();
    // The start's year wins when both are unknown; 0 stands for two known years and hides the
    // note.
    const int unknown = !PublicHolidays::knowsYear(from) ? from : !PublicHolidays::knowsYear(to) ? to : 0;
    calendarNote->setText(unknown ? PublicHolidays::unknownYearText(unknown) : QString());
    calendarNote->setVisible(unknown != 0);
}

QDate AbsenceDialog::from() const
{
    return fromEdit->date();
}

QDate AbsenceDialog::to() const
{
    return toEdit->date();
}

QString AbsenceDialog::kind() const
{
    return kindBox->currentText();
}

// A disabled box keeps its check mark, so a tick set for one kind must not count after a change to
// a kind without halves.
bool AbsenceDialog::isHalfDay() const
{
    return halfDayBox->isEnabled() && halfDayBox->isChecked();
}
