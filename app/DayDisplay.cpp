/*
 * Creates the widgets of the main window that show the running day and keeps their texts, icons
 * and colours in step. The window calls showProgress() on the ticks of a running day and
 * showIdle() on the others; the numbers come from the WorkClock passed in, and no time is kept
 * here. The hours field is the exception in direction: it is input, which the window reads through
 * hours(). status() collects part of its answer from the widgets themselves, so it reports what
 * was shown last.
 */
#include "DayDisplay.h"

#include "ShortcutPassThrough.h"
#include "WorkClock.h"
#include "XpmIconEngine.h"

#include "comeIcon.xpm"
#include "goIcon.xpm"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {
const QColor belowTarget(255, 0, 0);
const QColor targetReached(0, 224, 56);
} // namespace

DayDisplay::DayDisplay(QWidget* window, QGridLayout* grid, QAction* comeGo, QWidget* mini, const QKeySequence& passOn,
                       const QString& hours, const WorkClock& day)
    : window(window)
    , comeGo(comeGo)
    , mini(mini)
    , comeIcon(XpmIconEngine::icon(comeIcon_xpm))
    , goIcon(XpmIconEngine::icon(goIcon_xpm))
{
    hoursEdit = new QLineEdit(window);
    hoursEdit->setObjectName(QStringLiteral("LineEdit2"));
    hoursEdit->setMinimumSize(45, 20);
    grid->addWidget(hoursEdit, 1, 1);
    hoursEdit->setText(hours);
    // Needs no pointer of its own: it becomes a child of the field, installs itself as its event
    // filter and is deleted with it.
    new ShortcutPassThrough({passOn}, hoursEdit);

    auto* hoursLabel = new QLabel(tr("Std./Tag:"), window);
    hoursLabel->setObjectName(QStringLiteral("TextLabel2"));
    hoursLabel->setBuddy(hoursEdit);
    grid->addWidget(hoursLabel, 1, 0);

    comeGoButton = new QPushButton(window);
    comeGoButton->setObjectName(QStringLiteral("PushButton1"));
    comeGoButton->setMinimumSize(85, 30);
    grid->addWidget(comeGoButton, 1, 2);
    // The button only triggers the action, so a click here and a choice of the same action
    // elsewhere take one path.
    QObject::connect(comeGoButton, &QPushButton::clicked, comeGo, &QAction::trigger);
    // Has to follow the creation of the button, whose text and icon it sets and then copies to the
    // action.
    showRunning(false);

    clockEdit = new QLineEdit(window);
    clockEdit->setObjectName(QStringLiteral("LineEdit1"));
    clockEdit->setMinimumSize(80, 20);
    clockEdit->setFrame(false);
    clockEdit->setReadOnly(true);
    clockEdit->setAlignment(Qt::AlignCenter);
    clockEdit->setAccessibleName(tr("Uhrzeit"));
    clockEdit->setText(day.nowText());
    grid->addWidget(clockEdit, 1, 3);

    statusLabel = new QLabel(tr("Willkommen!"), window);
    statusLabel->setObjectName(QStringLiteral("TextLabel1"));
    statusLabel->setMaximumSize(32767, 26);
    statusLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLabel->setAlignment(Qt::AlignCenter);
    // Without a filled background the status colour would not show.
    statusLabel->setAutoFillBackground(true);
    grid->addWidget(statusLabel, 3, 0, 1, 4);

    progressBar = new QProgressBar(window);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar->setAccessibleName(tr("Anteil der Tagessollzeit"));
    QSizePolicy policy = progressBar->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    progressBar->setSizePolicy(policy);
    progressBar->setRange(0, 100);
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setValue(day.percentDone());
    grid->addWidget(progressBar, 2, 0, 1, 4);
}

QString DayDisplay::hours() const
{
    return hoursEdit->text();
}

void DayDisplay::setHours(const QString& hours)
{
    hoursEdit->setText(hours);
}

// The window locks the field when a day starts or is resumed and frees it when the clock halts.
// The field keeps its text either way, so hours() stays usable while locked.
void DayDisplay::lockHours(bool locked)
{
    hoursEdit->setEnabled(!locked);
}

// The label names the next step, not the present state: a running day offers Geht, a stopped one
// Kommt. The action takes both text and icon from the button, so the two cannot differ.
void DayDisplay::showRunning(bool running)
{
    comeGoButton->setText(running ? tr("Geht") : tr("Kommt"));
    comeGoButton->setIcon(running ? goIcon : comeIcon);
    comeGo->setText(comeGoButton->text());
    comeGo->setIcon(comeGoButton->icon());
}

void DayDisplay::showProgress(const WorkClock& day, const QString& comeTime)
{
    clockEdit->setText(day.nowText());
    // The bar ignores values outside its range; past the target it stays full instead of falling back.
    progressBar->setValue(qBound(0, day.percentDone(), 100));
    statusLabel->setText(WorkClock::formatMinutes(day.overtimeMinutes()) + QStringLiteral(" [seit ") + comeTime +
                         QLatin1Char(']'));
    // Uses the unbounded percentage: 99 is still red, 100 and more turns green and changes the
    // window title. At 130 the bar stands at 100 while the overtime line goes on counting.
    const bool reached = day.percentDone() >= 100;
    showStatusColour(reached ? targetReached : belowTarget);
    window->setWindowTitle(reached ? tr("Stempuhr - GEH' HEIM!") : tr("Stempuhr"));
}

// Changes only the status line; clock, bar, colour and title keep what the last running tick gave
// them.
void DayDisplay::showIdle()
{
    statusLabel->setText(tr("Drücke \"Kommt\" um die Zeit zu starten!"));
}

void DayDisplay::clearProgress()
{
    progressBar->setValue(0);
}

// The status line and the details are read back from the label and from the bar's tooltip. A
// caller who wants current values must therefore update the display and the balance tooltips
// first, as the window's tick does. The percentage is passed on without the bar's limit of 100.
DayStatus DayDisplay::status(const WorkClock& day, bool running, const DayRule& rule, double autoStopMinutes) const
{
    DayStatus status;
    status.running = running;
    status.percentDone = day.percentDone();
    status.elapsedMinutes = day.elapsedMinutes();
    status.stintMinutes = day.stintMinutes();
    status.dayRule = rule;
    status.autoStopMinutes = autoStopMinutes;
    status.statusLine = statusLabel->text();
    status.details = progressBar->toolTip();
    return status;
}

QList<QWidget*> DayDisplay::balanceWidgets() const
{
    return {statusLabel, progressBar};
}

void DayDisplay::showStatusColour(const QColor& colour)
{
    // A new palette makes every child repolish; it changes only twice a day.
    if (statusLabel->palette().color(QPalette::Window) != colour)
        statusLabel->setPalette(QPalette(colour));
    if (mini->palette().color(QPalette::Window) != colour)
        mini->setPalette(QPalette(colour));
}
