/*
 * Builds the page's widgets in code and moves the settings in through fill() and out through
 * values(). In between, the page works on its own copy of the plan periods, of which one at a time
 * is on display: the fields hold that period's edits until keepShownPlan() writes them back, which
 * happens before another period is shown or added. shownPeriod ties the fields to their period,
 * and -1 means that they belong to none and must not be written back. The other groups need no
 * such copy, as their widgets hold the values until values() reads them.
 */
#include "WorkTimePage.h"

#include "ProtectionChooser.h"
#include "PublicHolidays.h"
#include "RangeValidator.h"
#include "SectionTyping.h"
#include "SettingsCheck.h"
#include "TimeStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

namespace {
// Tighter than the other pages: this one holds three groups in the same room.
constexpr int spacing = 4;
constexpr int margin = 6;

QGridLayout* newGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setSpacing(spacing);
    grid->setContentsMargins(margin, margin, margin, margin);
    return grid;
}

QGridLayout* newBoxGrid(QGroupBox* box)
{
    QGridLayout* grid = newGrid(box);
    grid->setAlignment(Qt::AlignTop);
    return grid;
}
} // namespace

// The page's own grid must exist before the build methods run, since they fetch it through
// layout() and cast it without a check. Row 0 takes the plan over both columns, row 1 the balance
// on the left and the holidays on the right, row 2 the protection chooser.
WorkTimePage::WorkTimePage(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("WorkTimePage"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    newGrid(this);
    buildPlan();
    buildBalance();
    buildHolidays();
    protection = new ProtectionChooser(this);
    static_cast<QGridLayout*>(layout())->addWidget(protection, 2, 0, 1, 2);
}

// The box has seven columns, one per weekday: row 0 holds the periods, row 1 the switch, rows 2
// and 3 the day labels and hour fields, row 4 the rules of the day. The other rows span all seven
// columns.
void WorkTimePage::buildPlan()
{
    auto* box = new QGroupBox(tr("Wochenplan"), this);
    auto* grid = newBoxGrid(box);
    buildPeriods(box, grid);
    planEnabled = new QCheckBox(tr("Soll je Wochentag (bei \"Kommt\" ins Feld Std./Tag)"), box);
    planEnabled->setObjectName(QStringLiteral("planEnabled"));
    grid->addWidget(planEnabled, 1, 0, 1, 7);
    const QStringList days{tr("Mo"), tr("Di"), tr("Mi"), tr("Do"), tr("Fr"), tr("Sa"), tr("So")};
    // One validator serves all seven fields, as setValidator() does not take ownership of it.
    auto* hoursValidator = RangeValidator::dayHours(box);
    // The array counts from 0, while QLocale and the plan count Monday as day 1: index 0 becomes
    // planHours1 and index 6, the Sunday, planHours7.
    for (int day = 0; day < 7; ++day) {
        grid->addWidget(new QLabel(days.at(day), box), 2, day, Qt::AlignHCenter);
        planHours[size_t(day)] = new QLineEdit(box);
        // The column's short label alone would not say which plan the field belongs to.
        planHours[size_t(day)]->setAccessibleName(
            tr("Soll am %1").arg(QLocale(QLocale::German).standaloneDayName(day + 1, QLocale::LongFormat)));
        planHours[size_t(day)]->setObjectName(QStringLiteral("planHours%1").arg(day + 1));
        planHours[size_t(day)]->setValidator(hoursValidator);
        planHours[size_t(day)]->setMaximumWidth(44);
        planHours[size_t(day)]->setToolTip(tr("Soll in Stunden, zum Beispiel 7.5; 0 für freie Tage"));
        grid->addWidget(planHours[size_t(day)], 3, day);
        connect(planEnabled, &QCheckBox::toggled, planHours[size_t(day)], &QWidget::setEnabled);
    }
    // The day's rules belong with the plan: together they say what a day must bring.
    buildDay(box, grid);
    static_cast<QGridLayout*>(layout())->addWidget(box, 0, 0, 1, 2);
}

void WorkTimePage::buildPeriods(QWidget* box, QGridLayout* grid)
{
    // A row of its own, so that its widgets leave the day columns' widths alone.
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    grid->addLayout(row, 0, 0, 1, 7);
    planPeriod = new QComboBox(box);
    planPeriod->setObjectName(QStringLiteral("planPeriod"));
    planPeriod->setAccessibleName(tr("Zeitraum des Wochenplans"));
    row->addWidget(planPeriod);
    periodStart = new QDateEdit(box);
    periodStart->setObjectName(QStringLiteral("periodStart"));
    periodStart->setAccessibleName(tr("Beginn des neuen Zeitraums"));
    periodStart->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SectionTyping::install(periodStart);
    periodStart->setCalendarPopup(true);
    periodStart->setDate(QDate::currentDate());
    row->addWidget(periodStart);
    // Tool buttons: narrower than push buttons, so that the row leaves the dialog its size.
    addPeriod = new QToolButton(box);
    addPeriod->setText(tr("Neu ab"));
    addPeriod->setObjectName(QStringLiteral("addPeriod"));
    addPeriod->setToolTip(tr("Ab diesem Datum gilt ein neuer Wochenplan; die Tage davor behalten ihr Soll"));
    row->addWidget(addPeriod);
    removePeriod = new QToolButton(box);
    removePeriod->setText(tr("Entfernen"));
    removePeriod->setObjectName(QStringLiteral("removePeriod"));
    removePeriod->setToolTip(tr("Entfernt den gezeigten Zeitraum; der vorige gilt dann weiter"));
    row->addWidget(removePeriod);
    connect(planPeriod, &QComboBox::currentIndexChanged, this, &WorkTimePage::showPeriod);
    connect(addPeriod, &QToolButton::clicked, this, &WorkTimePage::addShownPeriod);
    connect(removePeriod, &QToolButton::clicked, this, &WorkTimePage::removeShownPeriod);
}

void WorkTimePage::buildDay(QWidget* box, QGridLayout* grid)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    grid->addLayout(row, 4, 0, 1, 7);
    auto* changeLabel = new QLabel(tr("Tageswechsel"), box);
    row->addWidget(changeLabel);
    dayChange = new QTimeEdit(box);
    dayChange->setObjectName(QStringLiteral("dayChange"));
    dayChange->setDisplayFormat(QStringLiteral("HH:mm"));
    SectionTyping::install(dayChange);
    dayChange->setToolTip(tr("Wer nach Mitternacht noch arbeitet: Zeiten vor dieser Uhrzeit zählen zum Vortag"));
    changeLabel->setBuddy(dayChange);
    row->addWidget(dayChange);
    row->addStretch();
    legalBreaks = new QCheckBox(tr("Gesetzliche Pausen abziehen"), box);
    legalBreaks->setObjectName(QStringLiteral("legalBreaks"));
    legalBreaks->setToolTip(tr("Das Soll ist Arbeitszeit ohne Pausen: über 6 Stunden zählen 30 Minuten, über 9 "
                               "Stunden 45 Minuten Pause, auch die zwischen \"Geht\" und \"Kommt\""));
    row->addWidget(legalBreaks);
    connect(legalBreaks, &QCheckBox::toggled, this, &WorkTimePage::legalBreaksToggled);
}

// Rebuilds the list after the periods have changed and shows the one at current, which must be a
// valid index. clear() and the first addItem() move the current index, so without the blocker
// showPeriod() would run with -1 or while the list is half filled. As the blocker also silences
// setCurrentIndex(), showPeriod() is called directly at the end.
void WorkTimePage::listPeriods(int current)
{
    const QSignalBlocker blocker(planPeriod);
    planPeriod->clear();
    for (const PlanPeriods::Period& period : periods.periods()) {
        planPeriod->addItem(period.from.isValid() ? tr("ab %1").arg(period.from.toString(QStringLiteral("dd.MM.yyyy")))
                                                  : tr("von Anfang an"));
    }
    planPeriod->setCurrentIndex(current);
    // The fields still show a plan from before the change, and its index may now mean another
    // period. With -1, showPeriod() does not write it there.
    shownPeriod = -1;
    showPeriod(current);
}

// Stores the edits of the period being left before the fields are overwritten, so that switching
// loses nothing. Going from period 2 to 0 writes the fields to 2, makes 0 the shown one and then
// loads its plan.
void WorkTimePage::showPeriod(int index)
{
    keepShownPlan();
    shownPeriod = index;
    const WeeklyPlan& plan = periods.periods().at(index).plan;
    planEnabled->setChecked(plan.enabled);
    for (int day = 1; day <= 7; ++day) {
        planHours[size_t(day - 1)]->setText(plan.hours(day));
        // setChecked() emits toggled() only on a change. When the first plan filled in is off, the
        // box is already unticked and the fields would otherwise stay enabled.
        planHours[size_t(day - 1)]->setEnabled(plan.enabled);
    }
    // The first period has none before it that could take over, so it cannot be removed.
    removePeriod->setEnabled(index > 0);
}

// Reads the fields into a plan with one spelling for the hours: "7,5" becomes "7.5" and an empty
// field becomes "0", a day without a target.
WeeklyPlan WorkTimePage::shownPlan() const
{
    WeeklyPlan plan;
    plan.enabled = planEnabled->isChecked();
    for (int day = 1; day <= 7; ++day) {
        QString hours = planHours[size_t(day - 1)]->text().trimmed();
        hours.replace(QLatin1Char(','), QLatin1Char('.'));
        plan.setHours(day, hours.isEmpty() ? QStringLiteral("0") : hours);
    }
    return plan;
}

void WorkTimePage::keepShownPlan()
{
    if (shownPeriod >= 0)
        periods.setPlan(shownPeriod, shownPlan());
}

void WorkTimePage::addShownPeriod()
{
    // The edits must reach their own period first: listPeriods() drops the link between fields and
    // period without saving, so they would otherwise end up in the new period only.
    keepShownPlan();
    // The new period starts as a copy of the plan shown, which is what most changes start from.
    listPeriods(periods.add(periodStart->date(), shownPlan()));
}

void WorkTimePage::removeShownPeriod()
{
    const int index = shownPeriod;
    // The fields belong to the period about to go, so they are cut loose instead of being kept.
    // Afterwards its predecessor is shown: removing period 2 leads to period 1.
    shownPeriod = -1;
    periods.remove(index);
    listPeriods(std::max(0, index - 1));
}

void WorkTimePage::buildBalance()
{
    auto* box = new QGroupBox(tr("Gleitzeitkonto"), this);
    auto* grid = newBoxGrid(box);
    auto* openingLabel = new QLabel(tr("Übertrag"), box);
    grid->addWidget(openingLabel, 0, 0);
    openingBalance = new QLineEdit(box);
    openingLabel->setBuddy(openingBalance);
    openingBalance->setObjectName(QStringLiteral("openingBalance"));
    openingBalance->setToolTip(tr("Stand des Kontos vor dem ersten Tag, zum Beispiel +12:34 oder -3:00"));
    openingBalance->setValidator(RangeValidator::openingBalance(box));
    grid->addWidget(openingBalance, 0, 1);
    openingDateEnabled = new QCheckBox(tr("gilt ab"), box);
    openingDateEnabled->setObjectName(QStringLiteral("openingDateEnabled"));
    openingDateEnabled->setToolTip(tr("Ohne Datum zählen alle Tage des Protokolls"));
    grid->addWidget(openingDateEnabled, 1, 0);
    openingDate = new QDateEdit(box);
    openingDate->setObjectName(QStringLiteral("openingDate"));
    openingDate->setAccessibleName(tr("Übertrag gilt ab"));
    openingDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SectionTyping::install(openingDate);
    openingDate->setCalendarPopup(true);
    // Matches the unticked box beside it. toggled() stays silent when fill() leaves the box
    // unticked, so the starting state has to be set here.
    openingDate->setEnabled(false);
    openingDate->setMinimumWidth(110);
    connect(openingDateEnabled, &QCheckBox::toggled, openingDate, &QWidget::setEnabled);
    grid->addWidget(openingDate, 1, 1);
    static_cast<QGridLayout*>(layout())->addWidget(box, 1, 0);
}

void WorkTimePage::buildHolidays()
{
    auto* box = new QGroupBox(tr("Feiertage"), this);
    auto* grid = newBoxGrid(box);
    land = new QComboBox(box);
    land->setObjectName(QStringLiteral("land"));
    land->setAccessibleName(tr("Bundesland"));
    // Each entry carries its code as item data, which fill() searches and values() reads, so the
    // visible names play no part in what is stored. The first entry stands for no particular Land.
    land->addItem(PublicHolidays::landName(QString()), QString());
    for (const QString& code : PublicHolidays::landCodes())
        land->addItem(PublicHolidays::landName(code), code);
    grid->addWidget(land, 0, 0);
    localCorpusChristi = new QCheckBox(tr("Fronleichnam (Gemeinde)"), box);
    localCorpusChristi->setObjectName(QStringLiteral("localCorpusChristi"));
    localCorpusChristi->setToolTip(tr("Feiertag in katholisch geprägten Gemeinden"));
    grid->addWidget(localCorpusChristi, 1, 0);
    bavarianAssumption = new QCheckBox(tr("Mariä Himmelfahrt"), box);
    bavarianAssumption->setObjectName(QStringLiteral("bavarianAssumption"));
    bavarianAssumption->setToolTip(tr("Feiertag in den überwiegend katholischen Gemeinden"));
    // Shares its cell with the Fronleichnam box. The two are never visible together, since one
    // needs SN or TH and the other BY.
    grid->addWidget(bavarianAssumption, 1, 0);
    augsburgPeaceFestival = new QCheckBox(tr("Augsburger Friedensfest"), box);
    augsburgPeaceFestival->setObjectName(QStringLiteral("augsburgPeaceFestival"));
    augsburgPeaceFestival->setToolTip(tr("Feiertag nur in der Stadt Augsburg"));
    grid->addWidget(augsburgPeaceFestival, 2, 0);
    connect(land, &QComboBox::currentIndexChanged, this, &WorkTimePage::showHolidayOptions);
    static_cast<QGridLayout*>(layout())->addWidget(box, 1, 1);
    // The combo box chose its first entry before the signal was connected, so the visibility has
    // to be set once directly.
    showHolidayOptions();
}

// Hiding a box leaves its tick alone, and values() reads all three whatever the Land. Changing
// from BY to another Land and back therefore keeps the choices.
void WorkTimePage::showHolidayOptions()
{
    // Only the community holidays that exist in the chosen Land are offered.
    const QString code = land->currentData().toString();
    localCorpusChristi->setVisible(code == QLatin1String("SN") || code == QLatin1String("TH"));
    bavarianAssumption->setVisible(code == QLatin1String("BY"));
    augsburgPeaceFestival->setVisible(code == QLatin1String("BY"));
}

void WorkTimePage::fill(const FlexSettings& settings)
{
    periods = settings.plans;
    // Starts with the last period in the list. The periods must be replaced before this call,
    // which discards whatever the fields held.
    listPeriods(int(periods.periods().size() - 1));
    dayChange->setTime(settings.dayChange);
    // Emits legalBreaksToggled() when the state changes, so listeners hear of a fill as well as of
    // a click.
    legalBreaks->setChecked(settings.legalBreaks);
    openingBalance->setText(minutesToTimeText(settings.openingMinutes));
    openingDateEnabled->setChecked(settings.openingDate.isValid());
    // Without a date the disabled field shows today, merely as a starting point; values() ignores
    // it while the box is unticked.
    openingDate->setDate(settings.openingDate.isValid() ? settings.openingDate : QDate::currentDate());
    // findData() gives -1 for an unknown code, which is turned into entry 0, the one without a
    // Land.
    land->setCurrentIndex(std::max(0, land->findData(settings.land)));
    localCorpusChristi->setChecked(settings.holidayOptions.localCorpusChristi);
    bavarianAssumption->setChecked(settings.holidayOptions.bavarianAssumption);
    augsburgPeaceFestival->setChecked(settings.holidayOptions.augsburgPeaceFestival);
    protection->fill(settings.protection);
}

FlexSettings WorkTimePage::values() const
{
    FlexSettings settings;
    settings.plans = periods;
    // The edits on display are not in periods yet. They go into the returned copy, as this method
    // is const and leaves the page's own periods untouched.
    settings.plans.setPlan(shownPeriod, shownPlan());
    settings.dayChange = dayChange->time();
    settings.legalBreaks = legalBreaks->isChecked();
    settings.openingMinutes = SettingsCheck::balanceMinutes(openingBalance->text());
    // Left unset when the box is unticked: the default date is invalid, which lets every record
    // count.
    if (openingDateEnabled->isChecked())
        settings.openingDate = openingDate->date();
    settings.land = land->currentData().toString();
    settings.holidayOptions.localCorpusChristi = localCorpusChristi->isChecked();
    settings.holidayOptions.bavarianAssumption = bavarianAssumption->isChecked();
    settings.holidayOptions.augsburgPeaceFestival = augsburgPeaceFestival->isChecked();
    settings.protection = protection->values();
    return settings;
}
