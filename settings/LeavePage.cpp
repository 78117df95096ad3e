/*
 * Edits a leave policy: the yearly entitlement by periods, the first working day and the expiry of
 * leave carried over. fill() takes a policy and a function for the legal minimum, and values()
 * builds the edited policy from the controls. The periods are changed in the copy held in shown,
 * which the list mirrors row by row; the other parts live only in their controls until values()
 * reads them. A flag remembers whether the number of days was typed, so that choosing another year
 * doesn't overwrite it.
 */
#include "LeavePage.h"

#include "LeaveSettings.h"
#include "LeaveStatus.h"
#include "SectionTyping.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The expiry is a day of the year; a leap year offers 29 February too.
const int anyLeapYear = 2000;
} // namespace

LeavePage::LeavePage(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("LeavePage"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildEntitlement());
    layout->addWidget(buildEmployment());
    layout->addWidget(buildCarryOver());
    layout->addStretch();
}

QWidget* LeavePage::buildEntitlement()
{
    auto* box = new QGroupBox(tr("Urlaubsanspruch"), this);
    auto* grid = new QGridLayout(box);
    periodList = new QListWidget(box);
    periodList->setObjectName(QStringLiteral("leavePeriods"));
    periodList->setAccessibleName(tr("Urlaubsanspruch nach Jahren"));
    periodList->setMaximumHeight(80);
    grid->addWidget(periodList, 0, 0, 1, 5);
    auto* from = new QLabel(tr("a&b"), box);
    periodYear = new QSpinBox(box);
    periodYear->setObjectName(QStringLiteral("leaveYear"));
    periodYear->setRange(LeaveSettings::firstYear, LeaveSettings::lastYear);
    periodYear->setValue(QDate::currentDate().year());
    from->setBuddy(periodYear);
    periodDays = new QDoubleSpinBox(box);
    periodDays->setObjectName(QStringLiteral("leaveDays"));
    periodDays->setAccessibleName(tr("Tage im Jahr"));
    periodDays->setRange(0, LeaveSettings::maxDays);
    // "27,5": the comma, whatever the system speaks.
    periodDays->setLocale(QLocale(QLocale::German));
    periodDays->setDecimals(1);
    periodDays->setSingleStep(0.5);
    periodDays->setSuffix(tr(" Tage"));
    addPeriod = new QPushButton(tr("&Übernehmen"), box);
    addPeriod->setObjectName(QStringLiteral("addLeavePeriod"));
    addPeriod->setToolTip(tr("Ab diesem Jahr gilt dieser Anspruch; ein Jahr, das schon eingetragen ist, wird ersetzt"));
    removePeriod = new QPushButton(tr("Ent&fernen"), box);
    removePeriod->setObjectName(QStringLiteral("removeLeavePeriod"));
    removePeriod->setAccessibleName(tr("Anspruch entfernen"));
    removePeriod->setToolTip(tr("Entfernt den gewählten Eintrag; der vorige gilt dann weiter"));
    grid->addWidget(from, 1, 0);
    grid->addWidget(periodYear, 1, 1);
    grid->addWidget(periodDays, 1, 2);
    grid->addWidget(addPeriod, 1, 3);
    grid->addWidget(removePeriod, 1, 4);
    auto* note = new QLabel(tr("Ohne Eintrag gilt der gesetzliche Mindesturlaub: 4 Tage je Arbeitstag der Woche, "
                               "20 bei fünf Tagen."),
                            box);
    note->setWordWrap(true);
    grid->addWidget(note, 2, 0, 1, 5);
    connect(addPeriod, &QPushButton::clicked, this, &LeavePage::addShownPeriod);
    // Another year brings up the days in force for it, but an amount just typed stays. The user
    // can thus enter days and year in either order.
    connect(periodYear, &QSpinBox::valueChanged, this, [this] {
        if (!daysTyped)
            showDaysInForce();
    });
    // Connected after the field has its range and decimals, and showDaysInForce() blocks the
    // signal, so that only an edit in the field sets the flag.
    connect(periodDays, &QDoubleSpinBox::valueChanged, this, [this] { daysTyped = true; });
    connect(removePeriod, &QPushButton::clicked, this, &LeavePage::removeChosenPeriod);
    return box;
}

QWidget* LeavePage::buildEmployment()
{
    auto* box = new QGroupBox(tr("Beschäftigung"), this);
    auto* row = new QHBoxLayout(box);
    employedEnabled = new QCheckBox(tr("Erster &Arbeitstag:"), box);
    employedEnabled->setObjectName(QStringLiteral("employedEnabled"));
    employedSince = new QDateEdit(QDate::currentDate(), box);
    employedSince->setObjectName(QStringLiteral("employedSince"));
    employedSince->setAccessibleName(tr("Erster Arbeitstag"));
    employedSince->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SectionTyping::install(employedSince);
    employedSince->setCalendarPopup(true);
    // Matches the unchecked box beside it, since toggled fires only once that box changes.
    employedSince->setEnabled(false);
    employedSince->setToolTip(tr("Wer in der zweiten Jahreshälfte beginnt, erhält in diesem Jahr ein Zwölftel des "
                                 "Anspruchs je vollem Monat"));
    connect(employedEnabled, &QCheckBox::toggled, employedSince, &QDateEdit::setEnabled);
    row->addWidget(employedEnabled);
    row->addWidget(employedSince);
    row->addStretch();
    return box;
}

QWidget* LeavePage::buildCarryOver()
{
    auto* box = new QGroupBox(tr("Resturlaub aus dem Vorjahr"), this);
    auto* row = new QHBoxLayout(box);
    auto* label = new QLabel(tr("&verfällt am"), box);
    expiry = new QDateEdit(QDate(anyLeapYear, 3, 31), box);
    expiry->setObjectName(QStringLiteral("expiry"));
    expiry->setDisplayFormat(QStringLiteral("dd.MM."));
    // Keeps the date within the one leap year, so that every day from 1 January to 29 February and
    // on to 31 December can be chosen. The year is neither displayed nor handed out by values().
    expiry->setDateRange(QDate(anyLeapYear, 1, 1), QDate(anyLeapYear, 12, 31));
    SectionTyping::install(expiry);
    label->setBuddy(expiry);
    carryKept = new QCheckBox(tr("verfällt &nicht"), box);
    carryKept->setObjectName(QStringLiteral("carryKept"));
    carryKept->setToolTip(tr("Für Verträge und Fälle, in denen der Rest erhalten bleibt"));
    connect(carryKept, &QCheckBox::toggled, expiry, &QDateEdit::setDisabled);
    row->addWidget(label);
    row->addWidget(expiry);
    row->addWidget(carryKept);
    row->addStretch();
    return box;
}

void LeavePage::fill(const LeavePolicy& policy, std::function<double(int)> minimum)
{
    // The copy and the minimum come first, because listPeriods() and showDaysInForce() read them.
    // The latter also clears daysTyped, so an amount typed before doesn't carry over into the new
    // policy.
    shown = policy;
    legalMinimum = std::move(minimum);
    listPeriods();
    showDaysInForce();
    employedEnabled->setChecked(policy.employedSince.isValid());
    if (policy.employedSince.isValid())
        employedSince->setDate(policy.employedSince);
    expiry->setDate(QDate(anyLeapYear, policy.expiryMonth, policy.expiryDay));
    carryKept->setChecked(policy.carryKept);
    // Set directly as well, because setChecked() emits nothing when the box already has that
    // state.
    expiry->setEnabled(!policy.carryKept);
}

LeavePolicy LeavePage::values() const
{
    LeavePolicy policy;
    // Starts from the edited periods and may add the amount in the field, in the result only;
    // shown stays as it is. The field holds one decimal, so a difference below half a tenth is
    // mere rounding: a minimum of 17.33 appears as 17.3 and makes no entry, while 28 typed over
    // 27.5 makes one for the chosen year.
    policy.entitlement = shown.entitlement;
    // OK takes the days as shown, as "Übernehmen" would have.
    if (std::abs(periodDays->value() - daysInForce(periodYear->value())) >= 0.05)
        policy.setPeriod({periodYear->value(), periodDays->value()});
    if (employedEnabled->isChecked())
        policy.employedSince = employedSince->date();
    policy.expiryMonth = expiry->date().month();
    policy.expiryDay = expiry->date().day();
    policy.carryKept = carryKept->isChecked();
    return policy;
}

void LeavePage::listPeriods()
{
    // Rebuilt in the order of shown.entitlement, since removeChosenPeriod() uses the list's row as
    // an index into it.
    periodList->clear();
    for (const LeavePolicy::Period& period : std::as_const(shown.entitlement))
        periodList->addItem(tr("ab %1: %2").arg(period.fromYear).arg(LeaveStatus::days(period.days)));
    removePeriod->setEnabled(!shown.entitlement.isEmpty());
}

void LeavePage::addShownPeriod()
{
    shown.setPeriod({periodYear->value(), periodDays->value()});
    listPeriods();
    // The amount now belongs to a period, so the next change of year may replace it in the field.
    daysTyped = false;
}

double LeavePage::daysInForce(int year) const
{
    if (const std::optional<double> days = shown.periodDays(year))
        return *days;
    // Without a period for the year the legal minimum applies. The function is empty until fill()
    // has supplied one, and calling it then would throw; the result is 0 instead.
    return legalMinimum ? legalMinimum(year) : 0;
}

void LeavePage::showDaysInForce()
{
    // Without the blocker setValue() would count as typing, and the next change of year would no
    // longer refresh the days.
    const QSignalBlocker blocker(periodDays);
    periodDays->setValue(daysInForce(periodYear->value()));
    daysTyped = false;
}

void LeavePage::removeChosenPeriod()
{
    // currentRow() is -1 when no entry is chosen; nothing is removed then.
    const int row = periodList->currentRow();
    if (row < 0 || row >= shown.entitlement.size())
        return;
    shown.entitlement.removeAt(row);
    listPeriods();
    // The removal can change what applies to the chosen year, so the field is refreshed unless it
    // holds a typed amount. With 28 days from 2024 and 30 from 2026, removing the second entry
    // brings 2027 back to 28.
    if (!daysTyped)
        showDaysInForce();
}
